#include "shell/remembered_settings.h"

namespace quoravel {

const WindowSettings& RememberedSettings::Recalled() {
  if (!recalled_) recalled_ = file_.path().isEmpty() ? WindowSettings{} : file_.Read();
  return *recalled_;
}

void RememberedSettings::Keep(const WindowSettings& settings) {
  file_.Write(settings);
}

}  // namespace quoravel
