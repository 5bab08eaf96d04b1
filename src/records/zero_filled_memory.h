#pragma once

namespace quorvane::records {

// Asks a record's constructor to leave its bytes alone because the memory it is built in
// already holds zeros (fresh pages from the system). Writing 3 MB of zeros over them would
// touch every page at start-up, whether or not a conversion ever uses it; untouched, a page
// costs nothing until it is first written.
struct ZeroFilledMemory {};

}  // namespace quorvane::records
