// Modal message boxes over the program's window.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include <exception>

class QWidget;

// A modal box with Text and an OK button, over the program's window.
void ShowMessage(const QString& Text);

// The same box with a second button, Other, beside OK. OK stays the
// default: it, Enter, Esc and closing the box give false; Other gives true.
// An '&' in Other marks its Alt key. For its first DeafFor milliseconds the
// box takes no key, click or closing: what arrives then was meant for what
// came before it. A key held down never repeats into it.
bool ShowMessageOr(const QString& Text, const QString& Other, int32_t DeafFor = 0);
// The same with more choices beside OK: 0 for OK (or Esc, or closing the
// box), else 1 + the index in Others of the one chosen.
// Note, when given, stands beneath Text.
int ShowMessageChoice(const QString& Text, const QStringList& Others, int32_t DeafFor = 0, const QString& Note = QString());

// A box with Text and an OK button that waits for no answer: the game
// plays on beside it.
void ShowNotice(const QString& Text);

// A modal box that asks Question; true when the answer is yes.
bool Confirm(const QString& Question, QWidget* Over = nullptr);

// Reports an error in a modal box over Window (if any) that lets the user go
// on or end the program at once (exit code 1).
void ShowException(const std::exception& Error, QWidget* Window = nullptr);
