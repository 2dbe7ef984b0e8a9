/*
 * Reports errors in a critical message box titled with the product name, and gets an exception's
 * text by rethrowing it.
 */
#include "app/ErrorReport.h"

#include "app/Settings.h"

#include <QMessageBox>

void ShowException(const QString& message, QWidget* owner)
{
    QMessageBox::critical(owner, ProductName(), message);
}

QString CurrentExceptionMessage(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return {};
    }
}
