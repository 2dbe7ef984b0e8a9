#pragma once

#include <QString>

#include <exception>

class QWidget;

// The application's error box for an exception that reached one of the
// places that report instead of crashing (start-up, a creation handler, an
// event handler).
void ShowException(const QString& message, QWidget* owner = nullptr);

// The message of the exception being handled; empty for a foreign exception.
QString CurrentExceptionMessage(std::exception_ptr exception);
