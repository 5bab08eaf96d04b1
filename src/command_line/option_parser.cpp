#include "command_line/option_parser.h"

#include <algorithm>
#include <utility>

namespace quorvane::command_line {

void OptionParser::AddSwitch(std::vector<std::string> names, bool& is_set) {
  options_.push_back({std::move(names), false, &is_set, nullptr, nullptr});
}

void OptionParser::AddValues(std::vector<std::string> names, std::vector<std::string>& values) {
  options_.push_back({std::move(names), true, nullptr, &values, nullptr});
}

void OptionParser::AddValue(std::vector<std::string> names, std::optional<std::string>& value) {
  options_.push_back({std::move(names), true, nullptr, nullptr, &value});
}

bool OptionParser::Parse(const std::vector<std::string>& arguments) {
  found_.clear();
  arguments_.clear();
  unknown_names_.clear();
  first_unknown_as_typed_.clear();
  value_mistake_.clear();
  bool correct = true;
  bool options_ended = false;
  for (std::size_t next = 0; next < arguments.size(); ++next) {
    const std::string& argument = arguments[next];
    if (options_ended) {
      arguments_.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument.starts_with("--") ||
               (single_dash_words_ && argument.size() > 1 && argument[0] == '-')) {
      const std::size_t dashes = argument.starts_with("--") ? 2 : 1;
      const std::string name = argument.substr(dashes, argument.find('=', dashes) - dashes);
      if (!Register(name, std::string_view(argument).substr(0, dashes)) ||
          !TakeValue(name, argument, next, arguments)) {
        correct = false;
      }
    } else if (argument.size() > 1 && argument[0] == '-') {
      if (!ParseShortOptions(argument, next, arguments)) correct = false;
    } else {
      arguments_.push_back(argument);
    }
  }
  if (correct) SetVariables();
  return correct;
}

const OptionParser::Option* OptionParser::Find(const std::string& name) const {
  const auto option = std::find_if(options_.begin(), options_.end(), [&name](const Option& o) {
    return std::find(o.names.begin(), o.names.end(), name) != o.names.end();
  });
  return option == options_.end() ? nullptr : &*option;
}

bool OptionParser::Register(const std::string& name, std::string_view dashes) {
  const Option* option = Find(name);
  if (option == nullptr) {
    if (unknown_names_.empty()) first_unknown_as_typed_ = std::string(dashes) + name;
    unknown_names_.push_back(name);
    return false;
  }
  found_.push_back({static_cast<std::size_t>(option - options_.data()), std::nullopt});
  return true;
}

bool OptionParser::ParseShortOptions(const std::string& argument, std::size_t& next,
                                     const std::vector<std::string>& arguments) {
  bool correct = true;
  std::string name;
  for (std::size_t at = 1; at < argument.size(); ++at) {
    name = argument.substr(at, 1);
    if (!Register(name, "-")) {
      correct = false;
      continue;
    }
    const bool more = at + 1 < argument.size();
    if (Find(name)->takes_value) {
      if (!more) break;  // the value is the next argument
      if (argument[at + 1] == '=') ++at;
      found_.back().value = argument.substr(at + 1);
      return correct;
    }
    // "-h=1": the value is refused below.
    if (more && argument[at + 1] == '=') break;
  }
  return TakeValue(name, argument, next, arguments) && correct;
}

bool OptionParser::TakeValue(const std::string& name, const std::string& argument,
                             std::size_t& next, const std::vector<std::string>& arguments) {
  const Option* option = Find(name);
  // A short group whose last letter is unknown gets here.
  if (option == nullptr) return true;  // already counted as unknown
  const std::size_t equals = argument.find('=');
  if (!option->takes_value) {
    if (equals == std::string::npos) return true;
    value_mistake_ = "unexpected value after '" + argument.substr(0, equals) + "'";
    return false;
  }
  if (equals != std::string::npos) {
    // The first "=" splits the argument, so a value may hold more of them: "--x=a=b" gives "a=b".
    found_.back().value = argument.substr(equals + 1);
  } else if (next + 1 < arguments.size()) {
    found_.back().value = arguments[++next];
  } else {
    value_mistake_ = "missing value after '" + argument + "'";
    return false;
  }
  return true;
}

void OptionParser::SetVariables() const {
  // Everything is reset first, so a value preset by the caller does not survive, and lists do not
  // pile up over repeated calls.
  for (const Option& option : options_) {
    if (option.is_set != nullptr) *option.is_set = false;
    if (option.values != nullptr) option.values->clear();
    if (option.last_value != nullptr) option.last_value->reset();
  }
  for (const Found& found : found_) {
    const Option& option = options_[found.option];
    if (option.is_set != nullptr) *option.is_set = true;
    // The value is present here: an option that takes one has either received it or made Parse()
    // fail.
    if (option.values != nullptr) option.values->push_back(*found.value);
    if (option.last_value != nullptr) *option.last_value = *found.value;
  }
}

std::string OptionParser::UsageErrorLine() const {
  if (unknown_names_.empty()) return value_mistake_;
  return "unknown option '" + first_unknown_as_typed_ + "'";
}

}  // namespace quorvane::command_line
