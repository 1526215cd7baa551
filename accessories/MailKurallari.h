#pragma once
// The rules of the plain mail form: the check of its boxes, the port, the
// placeholders of a bulk message and the client's status texts.
#include <QString>
#include <functional>

namespace db {
class DataSet;
}
namespace net {
struct SmtpOptions;
}

namespace mailkural {

struct Alanlar {
    QString Sunucu, Port, Kullanici, Parola, Gonderen, Alici, Konu;
};

// The message naming the last empty box in the order server, port, user,
// password, sender, recipients (single mode only), subject; empty when all
// are filled.
QString Dogrula(const Alanlar& a, bool Toplu);
// The port text as a number; 25 when it is none.
int Port(const QString& s);
// TLS is required but towards this machine.
net::SmtpOptions Secenekler(const Alanlar& a, const QString& CaDosyasi);

// The 20 placeholders filled from the current record: the part before the
// point names the dataset (Tablo answers it, null when there is none), the
// part after it the field. One that cannot be reached is reported through
// Uyari and kept.
QString MesajAyarla(QString Metin, const std::function<db::DataSet*(const QString&)>& Tablo,
                    const std::function<void(const QString&)>& Uyari);

// The client's status text in Turkish.
QString Durum(const QString& s);

} // namespace mailkural
