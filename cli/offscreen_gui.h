#pragma once
// The Qt application object that the drawing commands need, always on Qt's
// offscreen platform whatever QT_QPA_PLATFORM the environment holds.
#include <QGuiApplication>
#include <memory>

namespace quoravel::cli {

std::unique_ptr<QGuiApplication> StartOffscreenGui();

}  // namespace quoravel::cli
