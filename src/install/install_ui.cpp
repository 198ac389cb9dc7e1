#include "install/install_ui.h"

#include "install/setup_script.h"
#include "platform/ansi.h"

namespace navilot::install {
namespace {

QFont font(const char* family, int pixels, bool bold, bool italic) {
  static const bool substituted = [] {
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    return true;
  }();
  (void)substituted;
  QFont f(QString::fromLatin1(family));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace

messages::Button say(dos::Sound sound, BoxKind kind, const std::string& text, std::vector<messages::Button> buttons) {
  dos::messageBeep(sound);
  messages::Box box;
  box.icon = kind == BoxKind::Error ? messages::Icon::Stop : messages::Icon::Information;
  box.caption = kind == BoxKind::Error ? QStringLiteral("Fehler") : QStringLiteral("Information");
  box.text = ansi::toQString(text);
  box.defaultButton = buttons.front();
  box.buttons = std::move(buttons);
  return messages::show(box);
}

void conversionError(const std::string& text) {
  dos::messageBeep(dos::Sound::Hand);
  messages::platformError(ansi::toQString(wholeNumberErrorText(text)));
}

QString ui(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QFont arial(int pixels, bool bold, bool italic) { return font("Arial", pixels, bold, italic); }
QFont msSansSerif(int pixels, bool bold, bool italic) { return font("MS Sans Serif", pixels, bold, italic); }

}  // namespace navilot::install
