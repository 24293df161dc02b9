#include "shell/remembered_settings.h"

namespace quoravel {

const WindowSettings& RememberedSettings::Recalled() {
  if (!recalled_) recalled_ = file_.isEmpty() ? WindowSettings{} : ReadWindowSettings(file_);
  return *recalled_;
}

void RememberedSettings::Keep(const WindowSettings& settings) {
  if (!file_.isEmpty()) WriteWindowSettings(file_, settings);
}

}  // namespace quoravel
