// The rows a screen reader was handed inside a box, let go while the box stands. Qt's
// accessible tree (the details view of the file dialogs) makes a new accessible object for
// a row, or a column's heading, each time a screen reader asks for one (reading the
// folder, moving through it) and keeps it in the application's accessibility cache until
// the application ends. A row keeps an index into the view's model; left in the cache, it
// would outlive the dialog and its models and be destroyed only as the application ends,
// through that index, after the model has gone.
#pragma once
#include <QAccessible>

class QWidget;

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
