/*
 * Sets up the designer-built tip widget as a frameless tool window that stays above other windows.
 */
#include "notice/MicroShowCloseTipForm.h"

#include "ui_MicroShowCloseTipForm.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm3>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

TForm3::~TForm3() = default;
