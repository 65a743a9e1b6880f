#!/usr/bin/env python3
"""Writes a Qt Designer layout (.ui) from a compact list of controls.

Used to lay out a window once from its control table; the .ui file is then the
source a maintainer edits in Qt Designer. Example:

    from mkui import Form, C
    Form("NMR_Strafe", "Kickvista :: NMR-Strafe", 536, 281, active="Edit1", controls=[
        C("TLabel", "Label1", (8, 8, 513, 49), text="...", color="clRed", height=-13,
          style="fsBold", autosize=False, wordwrap=True),
        C("TEdit", "Edit1", (240, 64, 89, 21), text="0"),
        C("TButton", "Button1", (336, 64, 137, 25), text="Berechnung durchführen", default=True),
    ], tabs=["Edit1", "Button1"]).write("resources/Unit2.ui")
"""
from xml.sax.saxutils import escape

BASES = {"TLabel": "QLabel", "TEdit": "QLineEdit", "TButton": "QPushButton", "TImage": "QLabel",
         "TCheckBox": "QCheckBox", "TRadioButton": "QRadioButton", "TGroupBox": "QGroupBox",
         "TRadioGroup": "QGroupBox", "TComboBox": "QComboBox"}


def _s(text):
    return "<string>%s</string>" % escape(text, {'"': "&quot;"})


def _prop(name, value, dynamic=False):
    std = ' stdset="0"' if dynamic else ""
    if isinstance(value, bool):
        v = "<bool>%s</bool>" % ("true" if value else "false")
    elif isinstance(value, int):
        v = "<number>%d</number>" % value
    elif isinstance(value, list):
        v = "<stringlist>%s</stringlist>" % "".join(_s(x) for x in value)
    elif isinstance(value, tuple) and len(value) == 2:
        v = "<pixmap resource=\"%s\">%s</pixmap>" % value
    else:
        v = _s(value)
    return '<property name="%s"%s>%s</property>' % (name, std, v)


class C:
    def __init__(self, kind, name, geom, text=None, color=None, height=None, style=None,
                 autosize=None, wordwrap=None, children=(), items=None, props=None, dyn=None):
        self.kind, self.name, self.geom = kind, name, geom
        self.text, self.color, self.height, self.style = text, color, height, style
        self.autosize, self.wordwrap = autosize, wordwrap
        self.children, self.items = list(children), items
        self.props = dict(props or {})
        self.dyn = dict(dyn or {})

    def xml(self, ind):
        p = " " * ind
        out = ['%s<widget class="%s" name="%s">' % (p, self.kind, self.name)]
        x, y, w, h = self.geom
        out.append('%s <property name="geometry"><rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height></rect></property>'
                   % (p, x, y, w, h))
        if self.text is not None:
            key = "title" if self.kind in ("TGroupBox", "TRadioGroup") else "text"
            out.append(p + " " + _prop(key, self.text))
        if self.wordwrap is not None:
            out.append(p + " " + _prop("wordWrap", self.wordwrap))
        for k, v in self.props.items():
            out.append(p + " " + _prop(k, v))
        if self.kind == "TRadioGroup" and self.items is not None:
            out.append(p + " " + _prop("items", self.items))
        if self.color:
            out.append(p + " " + _prop("fontColor", self.color, True))
        if self.height is not None:
            out.append(p + " " + _prop("fontHeight", self.height, True))
        if self.style is not None:
            out.append(p + " " + _prop("fontStyle", self.style, True))
        if self.autosize is not None:
            out.append(p + " " + _prop("autoSize", self.autosize, True))
        for k, v in self.dyn.items():
            out.append(p + " " + _prop(k, v, True))
        if self.kind == "TComboBox" and self.items is not None:
            for it in self.items:
                out.append('%s <item><property name="text">%s</property></item>' % (p, _s(it)))
        for c in self.children:
            out.append(c.xml(ind + 1))
        out.append(p + "</widget>")
        return "\n".join(out)

    def kinds(self):
        yield self.kind
        for c in self.children:
            yield from c.kinds()


class Form:
    def __init__(self, name, caption, width, height, controls, tabs=(), active=None, dyn=None, icon=None):
        self.name, self.caption, self.width, self.height = name, caption, width, height
        self.controls, self.tabs, self.active = controls, list(tabs), active
        self.dyn = dict(dyn or {})
        self.icon = icon

    def text(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">', " <class>%s</class>" % self.name,
               ' <widget class="QDialog" name="%s">' % self.name,
               '  <property name="geometry"><rect><x>0</x><y>0</y><width>%d</width><height>%d</height></rect></property>'
               % (self.width, self.height),
               "  " + _prop("windowTitle", self.caption)]
        if self.icon:
            out.append('  <property name="windowIcon"><iconset resource="%s"><normaloff>%s</normaloff></iconset></property>'
                       % self.icon)
        if self.active:
            out.append("  " + _prop("activeControl", self.active, True))
        for k, v in self.dyn.items():
            out.append("  " + _prop(k, v, True))
        for c in self.controls:
            out.append(c.xml(2))
        out.append(" </widget>")
        kinds = []
        for c in self.controls:
            for k in c.kinds():
                if k not in kinds:
                    kinds.append(k)
        out.append(" <customwidgets>")
        for k in kinds:
            out.append("  <customwidget><class>%s</class><extends>%s</extends><header>Controls.h</header></customwidget>"
                       % (k, BASES[k]))
        out.append(" </customwidgets>")
        if self.tabs:
            out.append(" <tabstops>")
            out.extend("  <tabstop>%s</tabstop>" % t for t in self.tabs)
            out.append(" </tabstops>")
        out.append(" <resources/>")
        out.append(" <connections/>")
        out.append("</ui>")
        return "\n".join(out) + "\n"

    def write(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
