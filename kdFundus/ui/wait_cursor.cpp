/*
 * Pushes the wait cursor onto Qt's override stack and pops it again, so scopes can nest.
 */
#include "kdFundus/ui/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}
