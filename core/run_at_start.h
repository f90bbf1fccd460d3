// A module's start values set while the program starts, before any page,
// service or test touches the module:
//   const RunAtStart kStartValues(ResetPaperPageState);
#pragma once

struct RunAtStart {
  explicit RunAtStart(void (*reset)()) { reset(); }
};
