#pragma once
// What the service definition cards and searches share: the close action,
// the navigator with the hints of the card keys, the status bar with
// "Kayıt Sayısı ?", the apostrophe dropped from a name edit and the
// contains-search of the two search lists.
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class QWidget;
class TZtAdQuery;
class TZtDBNavigator;
namespace db { class DataSource; }

namespace servistanim {

// "Kapat" (Esc) on a tool bar at the top of Ana; it closes Form.
QAction* kapatCubugu(QWidget* Form, QVBoxLayout* Ana);
// The navigator of a card; Tuslar: its hints name Ctrl+F2, Ctrl+F3, Alt+F2, F3.
TZtDBNavigator* gezgin(QWidget* Form, db::DataSource* S, const char* Ad, bool Tuslar);
struct Durum {
    QStatusBar* Bar;
    QPushButton* KayitSayisi;
    QLabel *Panel1, *Panel2;
};
// The status bar at the bottom of Ana; "Kayıt Sayısı ?" writes Say() into the second panel.
Durum durumCubugu(QWidget* Form, QVBoxLayout* Ana, std::function<int()> Say);
// An apostrophe typed into the edit does not reach the text.
void kesmeAtla(QLineEdit* Edit);
// Reopens Query on Secim (its WHERE ends it) with the rows whose Turkish
// capitals of Kolon contain the typed text (bound), ordered by Kolon; a
// refused text is said and focused.
void icerenAra(TZtAdQuery& Query, QLineEdit* Metin, const QStringList& Secim, const QString& Kolon);

} // namespace servistanim
