#pragma once

// Finds text that a window shows only in part: a caption, result or field
// text longer than its control, or a control reaching beyond its parent.

#include <QString>
#include <QStringList>

class QWidget;

// Why the control `w` is cut, or nothing.
QString Abgeschnitten(const QWidget* w);

// Every visible control of `fenster` that is cut, as "window.control: why".
// `geprueft`, where given, counts the controls looked at.
QStringList AbgeschnitteneTexte(const QWidget* fenster, int* geprueft = nullptr);
