#pragma once
// The Qt application object that the drawing commands need, on Qt's offscreen
// platform unless the caller chose another.
#include <QGuiApplication>
#include <memory>

namespace quoravel::cli {

std::unique_ptr<QGuiApplication> StartOffscreenGui();

}  // namespace quoravel::cli
