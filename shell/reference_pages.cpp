#include "shell/reference_pages.h"

#include "shell/explanation_window.h"
#include "shell/legend_window.h"

namespace quoravel {

namespace {

void ShowInFront(QWidget& page) {
  page.show();
  page.raise();
  page.activateWindow();
}

}  // namespace

ReferencePages::ReferencePages(QWidget* window) : window_(window) {}

ReferencePages::~ReferencePages() = default;

void ReferencePages::ShowLegend() {
  if (!legend_) {
    legend_ = std::make_unique<LegendWindow>(window_);
    legend_->SetNumerals(numerals_);
  }
  legend_->SetForRoom(room_);
  ShowInFront(*legend_);
}

void ReferencePages::ShowExplanation(const CalendarState& state) {
  if (!explanation_) {
    explanation_ = std::make_unique<ExplanationWindow>(window_);
    explanation_->SetNumerals(numerals_);
  }
  explanation_->ShowDay(state);
  explanation_->SetForRoom(room_);
  ShowInFront(*explanation_);
}

void ReferencePages::DayChanged(const CalendarState& state) {
  if (explanation_ && explanation_->isVisible()) explanation_->ShowDay(state);
}

void ReferencePages::SetNumerals(LongCountNumerals numerals) {
  numerals_ = numerals;
  if (legend_) legend_->SetNumerals(numerals);
  if (explanation_) explanation_->SetNumerals(numerals);
}

void ReferencePages::SetForRoom(bool room) {
  room_ = room;
  if (legend_) legend_->SetForRoom(room);
  if (explanation_) explanation_->SetForRoom(room);
}

void ReferencePages::Close() {
  if (legend_) legend_->close();
  if (explanation_) explanation_->close();
}

}  // namespace quoravel
