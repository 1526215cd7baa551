/*
 * Lets a test decide what an HTTP client gets back and then look at what it sent. The test sets
 * answers with Sirala or Sabit, points the client at Taban and reads Istekler afterwards. Each
 * request is parsed and stored before its answer is picked, so requests with an error answer are
 * on record too. One mutex guards the queue, the fixed answer and the request list between handler
 * and test.
 */
#pragma once
// A loopback stand-in for the online services: records every request with
// its form fields and answers from a queue (then from a fixed answer).
#include "tests/support/LoopbackHttp.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <deque>
#include <mutex>

namespace servistest {

inline testdb::LoopbackHttp::Answer Cevap(int Durum, const QByteArray& Govde, bool Hic = false) {
    testdb::LoopbackHttp::Answer a;
    a.status = Durum;
    a.body = Govde;
    a.never = Hic;
    return a;
}

struct TIstek {
    QByteArray Yol;
    QMap<QByteArray, QByteArray> Alanlar;  // the multipart form's text fields
    QList<QByteArray> DosyaAlanlari;       // fields sent with a file name
};

inline QMap<QByteArray, QByteArray> formAlanlari(const testdb::LoopbackHttp::Request& R, QList<QByteArray>* Dosyalar) {
    QMap<QByteArray, QByteArray> m;
    const QByteArray tur = R.header("Content-Type");
    const int b = tur.indexOf("boundary=");
    // A request that is not multipart gives an empty map.
    if (b < 0) return m;
    QByteArray sinir = tur.mid(b + 9).trimmed();
    // The boundary may stand in quotes, which are not part of the separator.
    if (sinir.startsWith('"')) sinir = sinir.mid(1, sinir.size() - 2);
    const QByteArray ayrac = "--" + sinir;
    qsizetype at = R.body.indexOf(ayrac);
    while (at >= 0) {
        at += ayrac.size();
        // Two dashes right after the separator mark the end of the form.
        if (R.body.mid(at, 2) == "--") break;
        const qsizetype basEnd = R.body.indexOf("\r\n\r\n", at);
        if (basEnd < 0) break;
        const QByteArray bas = R.body.mid(at, basEnd - at);
        const qsizetype sonraki = R.body.indexOf(ayrac, basEnd + 4);
        if (sonraki < 0) break;
        // Takes off the 4 bytes of the blank line and the line break before the next separator.
        // With basEnd 100 and sonraki 108 the value has 108 - 100 - 4 - 2 = 2 bytes.
        const QByteArray deger = R.body.mid(basEnd + 4, sonraki - basEnd - 4 - 2);
        const int n = bas.indexOf("name=\"");
        const QByteArray ad = bas.mid(n + 6, bas.indexOf('"', n + 6) - n - 6);
        if (bas.contains("filename=") && Dosyalar) Dosyalar->append(ad);
        // File fields land here as well, and a repeated name keeps its last value.
        m.insert(ad, deger);
        at = sonraki;
    }
    return m;
}

class TServis {
public:
    TServis() {
        http.setHandler([this](const testdb::LoopbackHttp::Request& r) -> std::optional<testdb::LoopbackHttp::Answer> {
            std::lock_guard<std::mutex> k(m_);
            TIstek i;
            i.Yol = r.path;
            i.Alanlar = formAlanlari(r, &i.DosyaAlanlari);
            istekler_.push_back(i);
            if (!sira_.empty()) {
                // Copied before pop_front, which destroys the element.
                auto a = sira_.front();
                sira_.pop_front();
                return a;
            }
            return sabit_;
        });
    }
    void Sirala(const testdb::LoopbackHttp::Answer& A) {
        std::lock_guard<std::mutex> k(m_);
        sira_.push_back(A);
    }
    void Sabit(const testdb::LoopbackHttp::Answer& A) {
        std::lock_guard<std::mutex> k(m_);
        sabit_ = A;
    }
    QList<TIstek> Istekler() {
        std::lock_guard<std::mutex> k(m_);
        return istekler_;
    }
    void Temizle() {
        std::lock_guard<std::mutex> k(m_);
        // Queued answers stay; only the record is emptied.
        istekler_.clear();
    }
    QString Taban() const { return http.url(""); }
    testdb::LoopbackHttp http;

private:
    std::mutex m_;
    std::deque<testdb::LoopbackHttp::Answer> sira_;
    testdb::LoopbackHttp::Answer sabit_ = Cevap(200, QByteArray());
    QList<TIstek> istekler_;
};

} // namespace servistest
