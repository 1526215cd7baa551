#pragma once
// The dialogs of report scripts: the message routines (ShowMessage,
// ShowMessageFmt, ShowMessagePos, MessageDlg, MessageDlgPos,
// MessageDlgPosHelp) through the general component's message services,
// CreateMessageDialog, PromptForFileName and the classes TCommonDialog,
// TOpenDialog, TFindDialog and TPageSetupDlg. A chosen file name is data: a
// file routine checks its path when the script opens it.
#include <QString>
#include <QStringList>
#include <functional>

class TZtGenelCmp;
namespace pscript {
class Engine;
struct Value;
} // namespace pscript

namespace betik {

// Genel gives the general component (null: none); Raporla shows a message
// when there is none.
void DiyaloglariKaydet(pscript::Engine& e, std::function<TZtGenelCmp*()> Genel, std::function<void(const QString&)> Raporla);

// What a file dialog asks and what it gives back. Filter is in the
// "Ad|*.txt;*.csv|Tümü|*.*" form; FilterIndex counts from 1.
struct DosyaSecimi {
    QString Title, Filter, DefaultExt, InitialDir, FileName;
    int FilterIndex = 1;
    bool Save = false, MultiSelect = false;
    QStringList Files;
};
// Shows the file dialog (modal); false when the user cancels.
bool DosyaSec(DosyaSecimi& Secim);

} // namespace betik
