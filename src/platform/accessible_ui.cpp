#include "platform/accessible_ui.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <map>

namespace navilot::accessible {
namespace {

// A drop-down box. Qt names one by the item it shows on this desktop, so a screen
// reader says "A - Z" where the user needs "Suchkriterium"; here a box with a name of
// its own (its label's) is called by it, and the item it shows is its value. Its
// children stay the list of items and, when it takes typed text, its line edit.
class NamedChoice : public QAccessibleWidget {
 public:
  explicit NamedChoice(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  int childCount() const override { return box()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == box()->view()) return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
    return -1;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    if (t == QAccessible::Name && box()->accessibleName().isEmpty()) {
      const QString shown = text(QAccessible::Value);
      if (!shown.isEmpty()) return shown;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view()->isVisible();
    s.editable = box()->isEditable();
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (box()->view()->isVisible()) {
      box()->hidePopup();
    } else {
      box()->showPopup();
    }
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// One section of a column header: named by its text, where the header draws it.
class HeaderSection : public QAccessibleInterface {
 public:
  HeaderSection(QHeaderView* header, int section) : header_(header), section_(section) {}

  bool isValid() const override { return header_ && section_ < header_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return header_ ? header_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(header_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid() || !header_->model()) return {};
    return header_->model()->headerData(section_, header_->orientation()).toString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const int start = header_->sectionViewportPosition(section_);
    const int size = header_->sectionSize(section_);
    const QRect local = header_->orientation() == Qt::Horizontal ? QRect(start, 0, size, header_->height())
                                                                 : QRect(0, start, header_->width(), size);
    return local.translated(header_->viewport()->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override {
    return header_ && header_->orientation() == Qt::Vertical ? QAccessible::RowHeader : QAccessible::ColumnHeader;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !isValid() || !header_->isVisible() || header_->isSectionHidden(section_);
    return s;
  }

 private:
  QPointer<QHeaderView> header_;
  int section_;
};

// A column header on its own above a list: a row of named sections. Qt describes only
// the headers inside its tables, and this one would be an unnamed area.
class HeaderRow : public QAccessibleWidget {
 public:
  explicit HeaderRow(QHeaderView* header) : QAccessibleWidget(header, QAccessible::Grouping) {}
  ~HeaderRow() override {
    for (const auto& [section, id] : sections_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return header()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    auto it = sections_.find(index);
    if (it == sections_.end()) {
      it = sections_.emplace(index, QAccessible::registerAccessibleInterface(new HeaderSection(header(), index))).first;
    }
    return QAccessible::accessibleInterface(it->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [section, id] : sections_) {
      if (QAccessible::accessibleInterface(id) == child) return section;
    }
    return -1;
  }

  // Without a name of its own the row is called by its sections: "Name, Kennwort".
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
    QStringList names;
    for (int i = 0; i < childCount(); ++i) names << child(i)->text(QAccessible::Name);
    return names.join(QStringLiteral(", "));
  }

 private:
  QHeaderView* header() const { return static_cast<QHeaderView*>(widget()); }
  mutable std::map<int, QAccessible::Id> sections_;
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
  if (className == QLatin1String("QComboBox")) return new NamedChoice(static_cast<QComboBox*>(object));
  if (className == QLatin1String("QHeaderView")) {
    auto* header = static_cast<QHeaderView*>(object);
    // The headers of Qt's tables are described by their table.
    if (!qobject_cast<QAbstractItemView*>(header->parentWidget())) return new HeaderRow(header);
  }
  return nullptr;
}

}  // namespace

void describeNamedControls() {
  // Factories installed later are asked first: this one before Qt's own.
  static const bool installed = (QAccessible::installFactory(&describe), true);
  (void)installed;
}

}  // namespace navilot::accessible
