#pragma once
// A shown main window on its own calendar state, with failures recorded
// instead of shown in a box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "calendar/calendar_round.h"
#include "picture/scene.h"
#include "shell/main_window.h"
#include "shell/paint_box.h"

namespace quoravel {

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(state, scene);
    form->setErrorReporter([this](QWidget*, const QString& m) { errors << m; });
    form->show();
    QApplication::processEvents();
  }

  void Type(const QString& day, const QString& month, const QString& year) {
    form->Edit3->setText(day);
    form->Edit4->setText(month);
    form->Edit10->setText(year);
  }

  void Accept(int day, int month, int year) {
    Type(QString::number(day), QString::number(month), QString::number(year));
    form->bdatum->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }

  QStringList Fields() const {
    return {form->Edit3->text(), form->Edit4->text(), form->Edit10->text()};
  }

  CivilDate Current() const { return {state.CurYear, state.CurMonth, state.CurDay}; }

  CalendarState state;
  Scene scene;
  std::unique_ptr<TForm1> form;
  QStringList errors;
};

}  // namespace quoravel
