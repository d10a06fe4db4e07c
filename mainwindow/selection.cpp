// The thirteen file types: each check box and its menu item in step, reset and greyed.
#include "mainwindow/program.h"

using namespace toolkit;

void Program::BindFileTypes() {
    for (const FileTypeControls& row : Form1.FileTypes) {
        row.checkBox.OnClick = [&row] { row.menuItem.SetChecked(row.IsTicked()); };
        row.menuItem.OnClick = [&row] {
            const bool tick = row.checkBox.Value() == CheckValue::Unticked;
            row.checkBox.SetValue(tick ? CheckValue::Ticked : CheckValue::Unticked);
            row.menuItem.SetChecked(tick);
        };
    }
}

void Program::ResetFileTypes() {
    Form1.Option1.SetEnabled(true);
    Form1.Option1.Select();
    for (const FileTypeControls& row : Form1.FileTypes) {
        row.checkBox.SetEnabled(true);
        row.checkBox.SetValue(CheckValue::Unticked);
        row.menuItem.SetEnabled(true);
        row.menuItem.SetChecked(false);
    }
    Form1.Command1.SetEnabled(true);
}

void Program::DisableCleanedTypes() {
    for (const FileTypeControls& row : Form1.FileTypes) {
        if (row.IsTicked()) {
            row.checkBox.SetEnabled(false);
            row.menuItem.SetEnabled(false);
        }
    }
}
