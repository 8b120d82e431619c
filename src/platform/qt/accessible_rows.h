// The rows a screen reader was handed inside a box, let go while the box stands. Qt's
// accessible tree (the details view of the file dialogs) makes a new accessible object for
// a row, or a column's heading, each time a screen reader asks for one (reading the
// folder, moving through it) and keeps it in the application's accessibility cache until
// the application ends. A row keeps an index into the view's model. The model clears the
// indexes into it as it goes, but not one it has lost track of: a row made from the view's
// rows as they stood before a sort, which the view had not laid out again yet, can leave
// its index so after the next sort. Destroyed with the application, such a row reads the
// model that has gone, and the program crashes on its way out.
#pragma once
#include <QAccessible>

class QWidget;

// Where the accessibility cache's ids have come to: it gives them in turn, from just above
// INT_MAX, and starts there again after the last, so the objects put in since an earlier
// call lie between the two ids.
QAccessible::Id accessibleIdNow();

class RowsLetGoWith {
  public:
    // For the rows of the views inside `box` handed out from now on. Make it after the
    // box, so that it goes first.
    explicit RowsLetGoWith(const QWidget& box);
    // Takes every such row out of the cache and deletes it.
    ~RowsLetGoWith();
    RowsLetGoWith(const RowsLetGoWith&) = delete;
    RowsLetGoWith& operator=(const RowsLetGoWith&) = delete;

  private:
    const QWidget& box_;
    QAccessible::Id from_;
};
