#include "platform/help_ui.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/modal_ui.h"
#include "platform/program_dir.h"
#include "platform/text_file.h"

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
  if (fresh) modal::centreOnScreen(*w);
  w->raise();
  w->activateWindow();
}

}  // namespace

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
  resize(560, 480);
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
  browser_->scrollToAnchor(topic == kContents ? QStringLiteral("contents") : QStringLiteral("topic-%1").arg(topic));
  return true;
}

QString HelpWindow::shownText() const { return browser_->toPlainText(); }

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (isEnterKey(*event) && pressEnterButton(*this)) return;
  QWidget::keyPressEvent(event);
}

}  // namespace navilot::help
