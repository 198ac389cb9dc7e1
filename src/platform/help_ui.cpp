#include "platform/help_ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/modal_ui.h"
#include "platform/program_dir.h"
#include "platform/text_file.h"
#include "platform/title_bar_ui.h"

namespace navilot::help {
namespace {

std::string& name() {
  static std::string n;  // named by the program at its start
  return n;
}

std::function<void(const Request&)>& recorder() {
  static std::function<void(const Request&)> r;
  return r;
}

QPointer<HelpWindow>& window() {
  static QPointer<HelpWindow> w;
  return w;
}

QString upper(const std::string& s) { return QString::fromStdString(s).toUpper(); }

void request(int topic) {
  if (recorder()) {
    recorder()(Request{name(), topic});
    return;
  }
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  HelpWindow* w = window();
  const bool fresh = !w || w->parentWidget() != owner;
  if (fresh) {
    delete w;
    w = new HelpWindow(owner);
    window() = w;
  }
  w->open(program_dir::file(upper(name()).toStdString()), topic);
  w->show();
  if (fresh) w->fitOnScreen(expectedFrame(*w));
  w->raise();
  w->activateWindow();
}

// The window's size from outside where the screen has the room.
constexpr QSize kOuterSize(560, 480);

// Where a picture's address leads: a resource for qrc:, else the file.
QString pictureFile(const QString& address) {
  const QUrl url(address);
  return url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : address;
}

// Every picture of the page drawn for the screen's scale, as the toolbar's are, so that
// none is scaled from another size.
void drawPictures(QTextDocument& page, qreal scale) {
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QTextImageFormat image = format.toImageFormat();
      const QSize size(qRound(image.width()), qRound(image.height()));
      const QImage drawn = picture(image.name(), size, scale);
      if (!drawn.isNull()) page.addResource(QTextDocument::ImageResource, QUrl(image.name()), drawn);
    }
  }
}

}  // namespace

QImage picture(const QString& address, const QSize& size, qreal scale) {
  const QString file = pictureFile(address);
  if (!file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return QImage(file);
  // Drawn by Qt's SVG image plugin, loaded with the first picture: linked into the
  // program, Qt's SVG library was loaded and relocated at every start. The plugin fills
  // the size it is given; a picture of other proportions is drawn at the largest size of
  // its own proportions and centred.
  QImageReader reader(file, "svg");
  const QSize own = reader.size();
  const QSize shown = size.isEmpty() ? own : size;
  const QSize target = shown * scale;
  QSize fitted = own;
  if (!fitted.isEmpty()) fitted.scale(target, Qt::KeepAspectRatio);
  if (fitted.isEmpty()) return {};
  reader.setScaledSize(fitted);
  const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (drawn.isNull()) return {};
  QImage image = drawn;
  if (fitted != target) {
    image = QImage(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage((target.width() - fitted.width()) / 2, (target.height() - fitted.height()) / 2, drawn);
  }
  image.setDevicePixelRatio(scale);
  return image;
}

void setFileName(const std::string& n) { name() = n; }
std::string fileName() { return name(); }
void showContents() { request(kContents); }
void showTopic(int topic) { request(topic); }
void setRecorder(std::function<void(const Request&)> r) { recorder() = std::move(r); }

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setWindowTitle(QStringLiteral("Navilot-Hilfe"));
  setAttribute(Qt::WA_DeleteOnClose);
  browser_->setOpenExternalLinks(false);
  browser_->setAccessibleName(QStringLiteral("Hilfetext"));
  auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
  auto* contents = new QPushButton(QStringLiteral("&Inhalt"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(contents, &QPushButton::clicked, this, [this] { browser_->scrollToAnchor(QStringLiteral("contents")); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
  resize(kOuterSize);
}

bool HelpWindow::open(const std::string& path, int topic) {
  std::string text;
  try {
    text = readWholeFile(path);
  } catch (const IoError&) {
    browser_->setHtml(QStringLiteral("<h3>Die Hilfedatei %1 wurde nicht gefunden.</h3>"
                                     "<p>Sie gehört in das Verzeichnis, in dem Navilot installiert ist.</p>")
                          .arg(upper(name()).toHtmlEscaped()));
    return false;
  }
  browser_->setHtml(QString::fromStdString(text));
  drawPictures(*browser_->document(), devicePixelRatioF());
  browser_->scrollToAnchor(topic == kContents ? QStringLiteral("contents") : QStringLiteral("topic-%1").arg(topic));
  return true;
}

QString HelpWindow::shownText() const { return browser_->toPlainText(); }

void HelpWindow::fitOnScreen(const QMargins& frame) {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = kOuterSize.boundedTo(area.size());
  resize(outer.shrunkBy(frame));
  // A window's position is that of its frame as far as Qt knows the frame; before the
  // window manager has framed it, that is the client's.
  const QPoint knownFrame = geometry().topLeft() - pos();
  const QPoint topLeft =
      area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
  move(topLeft + QPoint(frame.left(), frame.top()) - knownFrame);
  fittedWith_ = frame;
  checkFrame_ = true;
}

void HelpWindow::checkFrame() {
  if (!checkFrame_) return;
  const QMargins actual = frameOf(*this);
  if (actual.isNull()) return;  // not framed yet, or never
  checkFrame_ = false;
  if (actual != fittedWith_) {
    fitOnScreen(actual);
    checkFrame_ = false;
  }
}

void HelpWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  checkFrame();
}

void HelpWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  checkFrame();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (isEnterKey(*event) && pressEnterButton(*this)) return;
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace navilot::help
