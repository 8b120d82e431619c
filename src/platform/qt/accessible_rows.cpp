#include "platform/qt/accessible_rows.h"

#include <QAccessibleInterface>
#include <QRect>
#include <QString>
#include <QWidget>
#include <climits>

namespace {

// Stands in the cache for a moment, to learn where the cache's ids have come to.
class Mark : public QAccessibleInterface {
  public:
    bool isValid() const override { return false; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

// The cache's first id; the ones given while a box stood lie between two marks.
constexpr QAccessible::Id firstId = QAccessible::Id(INT_MAX) + 1;

// Whether `iface` is a row or heading of a view inside `box`: an accessible object of no
// widget of its own, whose parent is such a view.
bool rowInside(QAccessibleInterface* iface, const QWidget& box) {
    if (iface->object()) return false;
    const QAccessibleInterface* parent = iface->parent();
    const auto* view = parent ? qobject_cast<const QWidget*>(parent->object()) : nullptr;
    return view && box.isAncestorOf(view);
}

} // namespace

QAccessible::Id accessibleIdNow() {
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(new Mark);
    QAccessible::deleteAccessibleInterface(id);
    return id;
}

RowsLetGoWith::RowsLetGoWith(const QWidget& box) : box_(box), from_(accessibleIdNow()) {}

RowsLetGoWith::~RowsLetGoWith() {
    const QAccessible::Id to = accessibleIdNow();
    const auto letGo = [this](QAccessible::Id first, QAccessible::Id last) {
        if (first > last) return;
        for (QAccessible::Id id = first;; ++id) {
            QAccessibleInterface* iface = QAccessible::accessibleInterface(id);
            if (iface && rowInside(iface, box_)) QAccessible::deleteAccessibleInterface(id);
            if (id == last) return;
        }
    };
    if (from_ < to) {
        letGo(from_ + 1, to - 1);
    } else { // past the last id and round again
        if (from_ < UINT_MAX) letGo(from_ + 1, UINT_MAX);
        letGo(firstId, to - 1);
    }
}
