// SPDX-License-Identifier: MIT
#pragma once

// Operations of the application shell that every window uses: geometry in twips, the window
// styling, the application title, the program's icon and the hand cursor file.

#include <QCursor>
#include <QIcon>
#include <QPushButton>
#include <QRect>
#include <QString>

// Window geometry is given in twips: 15 twips to a pixel.
QRect Twips(int left, int top, int width, int height);
int TwipsToPixels(int twips);

// Arial 11.25 pt bold: the push buttons' font.
QFont ButtonFont();

// A control of the window, named as everywhere in the program (its objectName too).
template <typename Widget> Widget* MakeControl(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

template <typename Button = QPushButton>
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    QPushButton* button = MakeControl<Button>(parent, name, geometry);
    button->setText(caption);
    button->setFont(ButtonFont());
    return button;
}

// Places a window in the middle of the screen.
void CentreOnScreen(QWidget* window);

// The window's background, and that of its frames and labels, in the system's button-face colour.
void ApplyWindowStyling(QWidget* window);

// The product's full name cut before its last space while it is longer than 40 characters.
QString ApplicationTitleFrom(const QString& fullName);

QIcon ProgramIcon();

// The hand cursor file in the program's folder.
QString HandCursorPath();
// Loads a Windows cursor (or icon) file with its hot spot. Raises RuntimeError for anything else.
QCursor LoadCursorFile(const QString& path);

// The three pointer states of a window.
enum class Pointer { Default, Busy, Custom };
