#include "platform/ansi_validator_ui.h"

#include "platform/ansi.h"

namespace navilot::ansi {

QValidator::State AnsiValidator::validate(QString& input, int& pos) const {
  // Characters the code page cannot hold (typed or pasted) are dropped instead of
  // refusing the whole edit, so a pasted text keeps everything it can.
  QString kept;
  kept.reserve(input.size());
  int newPos = pos;
  for (int i = 0; i < input.size(); ++i) {
    if (representable(input[i])) {
      kept.append(input[i]);
    } else if (i < pos) {
      --newPos;
    }
  }
  input = kept;
  pos = newPos;
  return Acceptable;
}

}  // namespace navilot::ansi
