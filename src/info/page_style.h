#pragma once

// What the information pages have in common: the fixed dialog frame, the heading, the
// OK button with its picture, the square entry buttons.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/modal.h"

namespace navilot::page {

inline constexpr const char* kInfosCaption = "Infos";

// Caption, a frame the user cannot resize, no minimize or maximize box.
void setFixedFrame(Form& form, const QString& caption);

// Shown maximized. On a desktop without a window manager nobody would maximize the
// window, so it is also given the whole screen before it appears.
void setShownMaximized(Form& form);

QLabel* makeHeading(const QString& text, QWidget* parent);

// "OK" with the OK picture; the default button (Enter). Its click closes `form`.
QPushButton* makeOkButton(Form& form, QWidget* parent);

// A square button without text beside a label; it carries the label's text as its
// accessible name. With `icon` (a resource path) it shows that pictogram, drawn in two
// thirds of the button like the toolbar's pictures.
QToolButton* makeSquareButton(QWidget* parent, int size, const char* icon = nullptr);

// A framed area that holds a group of a page's controls.
QFrame* makeFrame(QWidget* parent);

}  // namespace navilot::page
