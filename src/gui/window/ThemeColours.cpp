#include "gui/window/ThemeColours.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

namespace zandrel::gui {

namespace {

QPalette themePalette(bool dark) {
    QPalette p;
    auto set = [&](QPalette::ColorRole role, const QColor& light, const QColor& darkColour) {
        p.setColor(role, dark ? darkColour : light);
    };
    set(QPalette::Window, QColor(243, 245, 248), QColor(21, 24, 30));
    set(QPalette::WindowText, QColor(29, 33, 40), QColor(232, 234, 237));
    set(QPalette::Base, Qt::white, QColor(26, 30, 37));
    set(QPalette::AlternateBase, QColor(246, 248, 251), QColor(31, 35, 43));
    set(QPalette::ToolTipBase, Qt::white, QColor(32, 33, 36));
    set(QPalette::ToolTipText, QColor(29, 33, 40), QColor(232, 234, 237));
    set(QPalette::Text, QColor(29, 33, 40), QColor(232, 234, 237));
    set(QPalette::Button, QColor(233, 236, 241), QColor(34, 39, 48));
    set(QPalette::ButtonText, QColor(29, 33, 40), QColor(232, 234, 237));
    set(QPalette::BrightText, Qt::white, Qt::white);
    if (!dark) {
        p.setColor(QPalette::Light, Qt::white);
        p.setColor(QPalette::Midlight, QColor(226, 230, 236));
        p.setColor(QPalette::Mid, QColor(160, 167, 178));
        p.setColor(QPalette::Dark, QColor(150, 157, 168));
        p.setColor(QPalette::Shadow, QColor(120, 126, 136));
    }
    set(QPalette::Link, QColor(29, 92, 214), QColor(84, 150, 245));
    set(QPalette::Highlight, QColor(37, 99, 235), QColor(40, 84, 150));
    set(QPalette::HighlightedText, Qt::white, Qt::white);
    set(QPalette::PlaceholderText, QColor(128, 134, 145), QColor(150, 153, 158));
    const QBrush disabled(dark ? QColor(120, 123, 128) : QColor(160, 165, 173));
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        p.setBrush(QPalette::Disabled, role, disabled);
    }
    return p;
}

QString themeStyleSheet(bool dark) {
    struct Colours {
        const char *menuBar, *toolBar, *border, *hover, *pressed, *headerBg, *headerFg, *selection, *tree, *dockBg,
            *dockFg, *statusBg, *statusFg, *tipFg, *tipBg, *tipBorder;
    };
    static constexpr Colours light{"#ffffff", "#ffffff", "#dde2ea", "#e8eef9", "#d6e2f7", "#f3f5f8",
                                   "#5a6272", "#2563eb", "#f3f5f8", "#f3f5f8", "#5a6272", "#f3f5f8",
                                   "#5a6272", "#1d2128", "#ffffff", "#c5ccd6"};
    static constexpr Colours darkColours{"#15181e", "#1b1f27", "#0f1216", "#2a3140", "#343d4f", "#1b1f27",
                                         "#9aa3b2", "#285496", "#15181e", "#1b1f27", "#9aa3b2", "#15181e",
                                         "#9aa3b2", "#e8eaed", "#202124", "#5f6673"};
    const Colours& c = dark ? darkColours : light;
    return QString(
               "QMenuBar { background: %1; }\n"
               "QToolBar { background: %2; border: none; border-bottom: 1px solid %3; padding: 4px 6px; spacing: 6px; }\n"
               "QToolButton { padding: 4px 6px; border-radius: 6px; min-width: 58px; }\n"
               // Without a rule of its own, a push button with an icon lays its label out
               // left to right even in a right-to-left window, and its text runs off the edge.
               "QPushButton { padding: 3px 10px; }\n"
               "QToolButton:hover { background: %4; }\n"
               "QToolButton:pressed { background: %5; }\n"
               // The headers' weight is their widget's font (the list sets it): a weight given here
               // is not in the metrics by which a narrow header is cut short with an ellipsis.
               "QHeaderView::section { background: %6; color: %7; padding: 6px 8px; border: none; "
               "border-bottom: 1px solid %3; }\n"
               "QTableView { border: none; selection-background-color: %8; selection-color: #ffffff; }\n"
               "QTreeWidget { background: %9; border: none; }\n"
               "QTreeWidget::item { padding: 3px 2px; }\n"
               "QTreeWidget::item:selected { background: %8; color: #ffffff; }\n"
               "QDockWidget::title { background: %10; color: %11; padding: 6px 8px; }\n"
               "QStatusBar { background: %12; color: %13; }\n"
               "QToolTip { color: %14; background-color: %15; border: 1px solid %16; padding: 2px; }\n"
               // The tray's own message bubble (X11 trays) keeps a pale yellow of its own otherwise,
               // under whatever text colour the palette has.
               "QBalloonTip { color: %14; background-color: %15; }\n")
        .arg(c.menuBar, c.toolBar, c.border, c.hover, c.pressed, c.headerBg, c.headerFg, c.selection, c.tree)
        .arg(c.dockBg, c.dockFg, c.statusBg, c.statusFg, c.tipFg, c.tipBg, c.tipBorder);
}

}  // namespace

// Qt 6.4 has no colour-scheme hints: "system" follows the lightness of this colour.
bool systemPrefersDark() {
    static const bool dark = QApplication::palette().color(QPalette::Window).lightness() <= 128;
    return dark;
}

void applyThemeColours(bool dark) {
    const QPalette palette = themePalette(dark);
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);  // tool tips keep the platform's palette unless told
    qApp->setStyleSheet(themeStyleSheet(dark));
}

}  // namespace zandrel::gui
