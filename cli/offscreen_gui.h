#pragma once
// The Qt application object that the drawing commands need, always on Qt's
// offscreen platform and untouched by the surroundings: whatever
// QT_QPA_PLATFORM or the scaling variables say, the same pixels are drawn,
// in a private runtime folder of the command's own.
#include <QGuiApplication>
#include <memory>

#include "file_output/runtime_folder.h"

namespace quoravel::cli {

class OffscreenGui {
 public:
  // Throws CliError when no private runtime folder can be made.
  OffscreenGui();
  // The application goes first, then its runtime folder.
  ~OffscreenGui();
  OffscreenGui(const OffscreenGui&) = delete;
  OffscreenGui& operator=(const OffscreenGui&) = delete;

 private:
  RuntimeFolder runtimeFolder_;
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace quoravel::cli
