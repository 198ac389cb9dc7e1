#pragma once

// The screens of the tests' offscreen desktop: the primary one first.

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

namespace navilot::test {

inline const QSize kTestScreens[] = {{800, 600}, {640, 480}, {1024, 768}};

// The screen of that size; nullptr when the desktop has none (another platform).
inline QScreen* screenOfSize(const QSize& size) {
  for (QScreen* s : QGuiApplication::screens()) {
    if (s->geometry().size() == size) return s;
  }
  return nullptr;
}

}  // namespace navilot::test
