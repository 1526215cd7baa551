// Database and connection errors turned into texts a user can act on.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/SqlQuery.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

// Turns a raw database or connection error into a Turkish text that states the problem and, as a
// rule, a remedy. HataMesajBul tests the message for known fragments from top to bottom, and the
// first branch that matches supplies the text. Some branches also act: they disconnect the
// database, close the main form or end the program. A message no branch knows goes to
// UNIQUEMesajBul, which asks the server's catalogue for the table and column behind a broken
// unique key. If that gives nothing either, the raw message is shown under a general heading.
const QString kCrLf = QStringLiteral("\r\n");
// Ends the current line and leaves one empty line, which sets the problem, remedy and note apart.
const QString kBlank = QStringLiteral("\r\n\r\n");

// What the connection layer says of a missing database file and of a refused login.
const QString kDosyaYok = QStringLiteral("Veritabanı dosyası bulunamadı: ");
// Looked up in the untouched message, not in its upper- or lower-case copy, so the wording and
// case must match exactly what is written here.
const QString kGirisHatali = QStringLiteral("Kullanıcı adı veya şifre hatalı");

// The file name of an I/O error: the quoted text after "for file", or the
// name after the connection layer's own words.
QString ioErrorFile(const QString& Mesaj) {
    // Group 1 is the text between the quotes and may be empty. The pattern is static, so it is
    // compiled once.
    static const QRegularExpression re(QStringLiteral("for file \"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(Mesaj);
    if (m.hasMatch()) return m.captured(1);
    const int at = int(Mesaj.indexOf(kDosyaYok));
    // The name runs from the end of the prefix to the line end: "Veritabanı dosyası bulunamadı:
    // C:\a.fdb" gives "C:\a.fdb". With neither wording present the result is empty.
    return at >= 0 ? Mesaj.mid(at + kDosyaYok.size()).section(QLatin1Char('\n'), 0, 0).trimmed() : QString();
}

} // namespace

// The order of the branches matters, because a message that holds two known fragments gets the
// text and the side effects of the earlier one. A new test has to be placed with that in mind.
QString TZtGenelCmp::HataMesajBul(TZtAdConnection& MasterDB, QObject* ZtTSG, const QString& Mesaj) {
    // QString converts case without regard to the system locale, so "unique" becomes "UNIQUE" even
    // on a Turkish system, where a locale-aware conversion would give a dotted capital I.
    const QString up = Mesaj.toUpper(), low = Mesaj.toLower();
    const QString cozumYonetici = _(QStringLiteral("Çözüm  :^M   Program yöneticinize başvurunuz."));
    QString r;
    // Disconnects first and then closes the main form; without a main form the disconnect is all
    // that happens.
    auto closeAll = [this, &MasterDB] {
        MasterDB.SetConnected(false);
        if (MainForm) MainForm->close();
    };
    // The second wording of an I/O error names the operation in quotes between "DURING" and
    // "OPERATION", so a plain substring can't find it. It is written in capitals because it runs
    // on the upper-case copy.
    static const QRegularExpression ioFb3(QStringLiteral("I/O ERROR DURING \"[^\"]*\" OPERATION FOR FILE"));
    if (up.contains(QLatin1String("UNABLE TO COMPLETE NETWORK REQUEST TO HOST"))) {
        r = _(QStringLiteral("Problem  :^M   Server bilgisayar ile bağlantı kurulamadı...")) + kBlank +
            _(QStringLiteral("Çözüm  :^M   Ağ komşularından Server bilgisayarın göründüğünden^Memin olduktan sonra "
                             "yeniden deneyiniz.")) +
            kBlank +
            _(QStringLiteral("NOT : Eğer herhangi bir firewall programı kullanıyorsanız,^M3050 nolu portu açmanız "
                             "gerekir."));
        // Three outcomes: for another class than TZtTessaroGenelCmp, or without ZtTSG, disconnect
        // and close the main form; with an object named K_PasswordF somewhere below ZtTSG, just
        // disconnect; otherwise tell the user and terminate.
        if (!dynamic_cast<TZtTessaroGenelCmp*>(this) || !ZtTSG) {
            closeAll();
        } else if (ZtTSG->findChild<QObject*>(QStringLiteral("K_PasswordF"))) {
            MasterDB.SetConnected(false);
        } else {
            MesajBilgi(_(QStringLiteral("Dikkat : Veritabanı bağlantısı koptu!.^MŞimdi program kapatılacaktır.")), 1);
            ApplicationTerminate();
        }
    } else if (up.contains(QLatin1String("CONNECTION LOST TO DATABASE"))) {
        r = _(QStringLiteral("Veritabanı ile bağlantı kurulamadı..."));
        closeAll();
    } else if (up.contains(QLatin1String("DEADLOCK"))) {
        // The connection is left open here, since the user is told to try again once the other
        // user has finished.
        r = _(QStringLiteral("Problem  :^M   İşlem yapmaya çalıştığınız kayıt baska bir^Mkullanıcı tarafından "
                             "kullanılmaktadır.")) +
            kBlank + _(QStringLiteral("Çözüm  :^M   Diğer kullanıcı işlemini bitirdikten sonra yeniden deneyiniz...")) +
            kBlank +
            _(QStringLiteral("NOT : Düzenleme işlemine başlamadan önce mutlaka,^M\"Kaydı Yenile (Refresh)\" butonuna "
                             "basınız..."));
    } else if (up.contains(QLatin1String("YOUR USER NAME AND PASSWORD")) ||
               low.contains(QLatin1String("login failed for user")) || Mesaj.contains(kGirisHatali)) {
        r = _(QStringLiteral("Problem  :^M   Geçersiz kullanıcı adı veya parolası...")) + kBlank +
            _(QStringLiteral("Çözüm  :^M   Kullanıcı adını ve parolasını yeniden giriniz..")) + kBlank +
            _(QStringLiteral("NOT : Programı Client olarak kullanıyorsanız, Server bilgisayara ^Mkullanıcı hesabınızın "
                             "kaydedildiğinden emin olunuz.."));
    } else if (up.contains(QLatin1String("I/O ERROR FOR FILE")) || up.contains(ioFb3) || Mesaj.contains(kDosyaYok)) {
        // The file name comes from ioErrorFile; if it finds none, the text shows an empty pair of
        // quotes.
        r = _(QStringLiteral("Problem  :^M   Veritabanı dosyasına bağlanılamadı.")) + kCrLf + QStringLiteral("   \"") +
            ioErrorFile(Mesaj) + QLatin1Char('"') + kBlank +
            _(QStringLiteral("Çözüm  :^M   Yolun doğruluğunu kontrol edip yeniden deneyiniz.."));
        // Just the connection is dropped; unlike a lost connection, this leaves the main form
        // open.
        MasterDB.SetConnected(false);
    } else if (up.contains(QLatin1String("CANVAS DOES NOT ALLOW DRAWING")) ||
               up.contains(QLatin1String("PARAMETRE HATALI")) || up.contains(QLatin1String("OUT OF SYSTEM RESOURCE"))) {
        r = _(QStringLiteral("Problem  :^M   Yetersiz sistem kaynakları...")) + kBlank +
            _(QStringLiteral("Çözüm  :^M   1- Programı kapatıp yeniden açınız.^M   2- Bilgisayarı yeniden başlatınız."));
    } else if (up.startsWith(QLatin1String("CONNECTION FAILED")) || up.startsWith(QLatin1String("CONNECT TIME OUT"))) {
        // Tested with startsWith, so the same words further inside a longer message don't lead
        // here.
        r = _(QStringLiteral("Problem  :^M   Aktif bir internet bağlantısı bulunamadı...")) + kBlank +
            _(QStringLiteral("Çözüm :^M   İşletim sistemi internete bağlanma yönlendirmelerini inceleyiniz."));
    } else if (up.contains(QLatin1String("CANNOT INSERT INTO DATASET")) ||
               up.contains(QLatin1String("NO PERMISSION FOR INSERT ACCESS"))) {
        r = _(QStringLiteral("Problem  :^M   Kayıt eklemek için yetkiniz yok.")) + kBlank + cozumYonetici;
    } else if (up.contains(QLatin1String("CANNOT UPDATE")) || up.contains(QLatin1String("MODIFY A READ-ONLY DATASET")) ||
               up.contains(QLatin1String("NO PERMISSION FOR UPDATE ACCESS")) ||
               low.contains(QStringLiteral(" alanı değiştirilemez."))) {
        r = _(QStringLiteral("Problem  :^M   Kayıt düzenlemek için yetkiniz yok.")) + kBlank + cozumYonetici;
    } else if (up.contains(QLatin1String("CANNOT DELETE FROM DATASET")) ||
               up.contains(QLatin1String("NO PERMISSION FOR DELETE ACCESS"))) {
        r = _(QStringLiteral("Problem  :^M   Kayıt silmek için yetkiniz yok.")) + kBlank + cozumYonetici;
    } else if (up.contains(QLatin1String("NEW SIZE SPECIFIED FOR COLUMN"))) {
        r = _(QStringLiteral("Problem  :^M   Girilen alan boyutu önceki alan boyutundan küçük olamaz.")) + kBlank +
            _(QStringLiteral("Çözüm  :^M   Girilen yeni alan boyutunu eski alan boyutundan daha uzun giriniz."));
    } else if (up.contains(QLatin1String("SQLITE")) &&
               (up.contains(QLatin1String("DATABASE IS LOCKED")) || up.contains(QLatin1String("TABLE IS LOCKED")))) {
        // A lock message counts as local only if it also mentions SQLite; other lock messages go
        // on to the last branch.
        r = _(QStringLiteral("Yerel veritabanı üzerinde şuan devam eden bir işlem var ve veritabanı kilitli!")) + kCrLf +
            _(QStringLiteral("Lütfen daha sonra tekrar deneyiniz."));
    } else {
        r = UNIQUEMesajBul(MasterDB, Mesaj);
    }
    // UNIQUEMesajBul returns an empty text for errors that aren't about unique keys, and this line
    // then keeps the raw message visible.
    if (r.trimmed().isEmpty()) r = _(QStringLiteral("Programda bir hatayla karşılaşıldı!..")) + kCrLf + Mesaj;
    return r;
}

// Returns an empty string unless the message reports a broken unique or primary key, which lets
// the caller fall back to its general text. Otherwise it finds the constraint's name in the
// message and looks up table and column in the catalogue.
QString TZtGenelCmp::UNIQUEMesajBul(TZtAdConnection& MasterDB, const QString& Mesaj) {
    const QString up = Mesaj.toUpper();
    if (!up.contains(QLatin1String("VIOLATION OF UNIQUE KEY CONSTRAINT")) &&
        !up.contains(QLatin1String("PRIMARY OR UNIQUE KEY")))
        return {};
    QString constraint, table, column;
    if (DatabaseType == dbtFirebird) {
        // The server quotes the constraint's name, whatever it is called.
        static const QRegularExpression re(QStringLiteral("CONSTRAINT\\s+\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(Mesaj);
        constraint = m.hasMatch() ? m.captured(1) : QString();
        auto q = QueryCreate(MasterDB,
                             QStringLiteral("SELECT RDB$INDEX_NAME, RDB$RELATION_NAME FROM RDB$RELATION_CONSTRAINTS "
                                            "WHERE RDB$CONSTRAINT_NAME=") +
                                 SQLGetStr(constraint),
                             false);
        // Both values must be read before the next statement, which reuses the same query object.
        // Firebird pads its system names with blanks, hence the trimming.
        const QString index = q->isEmpty() ? QString() : q->field(0).asString().trimmed();
        table = q->isEmpty() ? QString() : q->field(1).asString().trimmed();
        SQLCalistir2(*q, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME=") +
                             SQLGetStr(index));
        // A key may span several columns; the text names the one in the first row.
        column = q->isEmpty() ? QString() : q->field(0).asString().trimmed();
    } else {
        const int at = int(up.indexOf(QLatin1String("UNIQUE KEY CONSTRAINT")));
        // 21 letters of "UNIQUE KEY CONSTRAINT" plus a blank and the opening quote. In "Violation
        // of UNIQUE KEY constraint 'UQ_A'. ..." the phrase is at 13, the name starts at 36, the
        // dot is at 41, and 41 - 36 - 1 = 4 letters give UQ_A.
        const int start = at + 23;
        const int dot = int(Mesaj.indexOf(QLatin1Char('.'), start));
        constraint = dot > start ? Mesaj.mid(start, dot - start - 1) : QString();
        // SQL Server backs a unique constraint with an index of the same name, so the constraint's
        // name can be looked up in sys.indexes.
        auto q = QueryCreate(
            MasterDB,
            QStringLiteral("SELECT c.name column_name, object_name(i.object_id) table_name FROM SYS.indexes AS i "
                           "INNER JOIN sys.index_columns AS ic ON (i.object_id = ic.object_id AND i.index_id = "
                           "ic.index_id) INNER JOIN sys.columns AS c ON (ic.object_id = c.object_id AND c.column_id = "
                           "ic.column_id) JOIN sys.tables AS T ON (T.OBJECT_ID=i.object_id) WHERE i.name = ") +
                SQLGetStr(constraint),
            false);
        // Without a row both names stay empty, and the text still appears with blank table and
        // column.
        if (!q->isEmpty()) {
            column = q->field(0).asString().trimmed();
            table = q->field(1).asString().trimmed();
        }
    }
    // Two column names are shown in readable form; others appear as they are in the database.
    const QString shown = column == QLatin1String("GRUP_ADI")   ? QStringLiteral("GRUP ADI")
                          : column == QLatin1String("USERNAME") ? QStringLiteral("KULLANICI ADI")
                                                                : column;
    return _(QStringLiteral("Problem  :^M   Bu veri değeri daha önce kaydedilmiş.")) + kCrLf + _(QStringLiteral("Veri Tablosu")) +
           QStringLiteral("\t: ") + table + kCrLf + _(QStringLiteral("Veri Alanı")) + QStringLiteral("\t\t: ") + shown +
           kBlank + _(QStringLiteral("Çözüm  :^M   Veri değerini değiştirerek yeniden kaydediniz..."));
}
