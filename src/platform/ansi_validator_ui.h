#pragma once

// The edit fields' guard of the code page, a window-side companion of platform/ansi.

#include <QValidator>

namespace navilot::ansi {

// Accepts only characters of the code page, so what the user sees is what is stored.
class AnsiValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace navilot::ansi
