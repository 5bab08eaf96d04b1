#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::command_line {

// Reads a command line by the same rules in every program, so that a user meets one way:
// - "--name" and "--name=value"; an option that takes a value and is given no "=" takes the
//   next argument as it is, even one that starts with a dash;
// - "-abc" gives the short options a, b and c; an option that takes a value ends the group
//   and takes the rest of it (after one "=", if there is one) or else the next argument;
// - options may come after other arguments; "--" ends the options, and "-" alone is an
//   argument;
// - names match exactly, without abbreviations, and arguments keep their bytes.
// The window alone reads "-name" as one option, as its toolkit does (ReadSingleDashWordsAsNames).
// A mistake does not stop the reading, so that the first unknown option can be named as the
// user typed it.
class OptionParser {
 public:
  // Reads "-name" as the long option "name" rather than as a group of letters, as programs
  // that take the window toolkit's options ("-platform NAME") must.
  void ReadSingleDashWordsAsNames() { single_dash_words_ = true; }
  // A switch: `is_set` tells whether it was given.
  void AddSwitch(std::vector<std::string> names, bool& is_set);
  // An option with a value: `values` gets every value given, in order.
  void AddValues(std::vector<std::string> names, std::vector<std::string>& values);
  // An option with a value: `value` gets the last value given.
  void AddValue(std::vector<std::string> names, std::optional<std::string>& value);

  // Reads the arguments after the program's name. True when the line holds no mistake: then
  // the variables of the options are set and Arguments() holds the other arguments.
  bool Parse(const std::vector<std::string>& arguments);

  // The arguments that are not options, in order.
  const std::vector<std::string>& Arguments() const { return arguments_; }
  // The names of the unknown options, without dashes, in the order met: "x" for "-x" and for
  // "--x=1", and one for each letter of a group.
  const std::vector<std::string>& UnknownNames() const { return unknown_names_; }
  // The last mistake with a value, such as "missing value after '--plot'" or "unexpected
  // value after '--json'"; empty when there was none.
  const std::string& ValueMistake() const { return value_mistake_; }

  // Why Parse() failed, as the line that follows the program's name: "unknown option '--x'"
  // for the first unknown option, spelt as it was typed ("--x" for "--x=1", "-x" for the x of
  // "-bx"), or else the mistake with a value.
  std::string UsageErrorLine() const;

 private:
  struct Option {
    std::vector<std::string> names;
    bool takes_value = false;
    bool* is_set = nullptr;
    std::vector<std::string>* values = nullptr;
    std::optional<std::string>* last_value = nullptr;
  };
  struct Found {
    std::size_t option;
    std::optional<std::string> value;
  };

  const Option* Find(const std::string& name) const;
  // Notes the option `name`, typed with `dashes`, as given; false when there is no such option.
  bool Register(const std::string& name, std::string_view dashes);
  bool ParseShortOptions(const std::string& argument, std::size_t& next,
                         const std::vector<std::string>& arguments);
  // Takes the value of the option `name` given in `argument`: after its "=", or else the
  // argument after it. False for a value that is missing or not wanted.
  bool TakeValue(const std::string& name, const std::string& argument, std::size_t& next,
                 const std::vector<std::string>& arguments);
  void SetVariables() const;

  std::vector<Option> options_;
  std::vector<Found> found_;
  std::vector<std::string> arguments_;
  std::vector<std::string> unknown_names_;
  std::string first_unknown_as_typed_;
  std::string value_mistake_;
  bool single_dash_words_ = false;
};

}  // namespace quorvane::command_line
