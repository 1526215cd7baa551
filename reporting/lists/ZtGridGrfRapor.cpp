/*
 * Turns a saved or passed-in report definition into a grouped result table and hands that table to
 * the chart form. A definition comes in through IniFileYukle or through the longer Onizleme, and
 * both fill GroupField, AnalizTipi and VerilerList. The shorter Onizleme orders the series,
 * prepares the form and calls Filtrele, which groups by an SQL query where it can and by walking
 * the source rows otherwise. Both ways leave their result in FDescDs with the grouping column
 * first, and Filtrele relies on that position. AnalizTipi selects the grouping: -1 by the column's
 * value, 0 to 5 by a period of the date, 6 by hour, 7 by weekday.
 */
#include "reporting/lists/ZtGridGrfRapor.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/MemDataSet.h"
#include "reporting/lists/ZtGrafikU.h"
#include "ui/grid/GridSettings.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

TZtGridGrfRapor::TZtGridGrfRapor(QObject* AOwner) : QObject(AOwner) {}

void TZtGridGrfRapor::SetComponent(TZtGenelCmp* AZtGenel, db::DataSet* ADataSet, TZTRXDBGrid* AZtGrid,
                                   const QString& AIniFilename) {
    // The three pointers are kept as given and not owned, so the objects must outlive their use
    // here. The name list is rebuilt from the INI file, which makes a second call with another
    // file start afresh.
    ZtGenel = AZtGenel;
    SourceDS = ADataSet;
    ZtGrid = AZtGrid;
    FIniFilename = AIniFilename;
    RaporlarList.clear();
    for (const QString& n : GrfRaporNames(FIniFilename)) RaporlarList.push_back({n});
}

void TZtGridGrfRapor::RaporStringsYukle(QStringList& AStrings) const {
    AStrings.clear();
    for (const TRapor& r : RaporlarList) AStrings << r.RaporAdi;
    AStrings.sort();
}

// Cuts at the first dot: "T.AMOUNT" gives "AMOUNT" and "A.B.C" gives "B.C". A name without a dot
// comes back unchanged.
QString TZtGridGrfRapor::ShortName(const QString& fieldName) {
    const int dot = fieldName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fieldName : fieldName.mid(dot + 1);
}

// A field matches when its name equals the part of the text before the first dot, or when its
// origin equals the whole text. So "AMOUNT" finds a field of that name, and "T.AMOUNT" finds one
// with that origin. The loop doesn't stop at a hit, so the last matching field wins; null means
// none matched or there is no source.
db::Field* TZtGridGrfRapor::SourceFieldOf(const QString& name) const {
    if (!SourceDS || name.isEmpty()) return nullptr;
    const QString before = name.section(QLatin1Char('.'), 0, 0);
    db::Field* hit = nullptr;
    for (int i = 0; i < SourceDS->fieldCount(); ++i) {
        db::Field& f = SourceDS->field(i);
        if (f.name() == before || (!f.origin.isEmpty() && f.origin == name)) hit = &f;
    }
    return hit;
}

// The series list is emptied before the file is looked at, so a missing file or a blank entry
// leaves a report without series, while GroupField and AnalizTipi keep their earlier values.
void TZtGridGrfRapor::IniFileYukle(const QString& ARaporAdi) {
    RaporAdi = ARaporAdi;
    VerilerList.clear();
    if (!QFile::exists(FIniFilename)) return;
    const QString value = GrfRaporRead(FIniFilename, ARaporAdi);
    if (value.trimmed().isEmpty()) return;
    const TGrfRaporTanim t = GrfRaporParse(value);
    GroupField.GrupFieldName = t.GrupFieldName;
    GroupField.SourceField = SourceFieldOf(t.GrupFieldName);
    AnalizTipi = t.AnalizTipi;
    for (const TGrfRaporVeri& v : t.Veriler) {
        TVeri veri;
        veri.FieldName = v.FieldName;
        veri.Islem_Turu = v.Islem_Turu;
        veri.Color = v.Color;
        // May be null when the source has no such column; the grouping methods skip such an entry.
        veri.SourceField = SourceFieldOf(v.FieldName);
        VerilerList.push_back(veri);
    }
}

// Removes the report from the file and from the list in memory together, so that RaporStringsYukle
// no longer offers it.
void TZtGridGrfRapor::RaporSil(const QString& ARaporAdi) {
    GrfRaporDelete(FIniFilename, ARaporAdi);
    std::erase_if(RaporlarList, [&](const TRapor& r) { return r.RaporAdi == ARaporAdi; });
}

// ---- preview and grouping

namespace {

bool tarihli(db::FieldType t) {
    return t == db::FieldType::Date || t == db::FieldType::DateTime || t == db::FieldType::Timestamp;
}
bool sayisal(db::FieldType t) {
    switch (t) {
    case db::FieldType::SmallInt: case db::FieldType::Integer: case db::FieldType::LargeInt: case db::FieldType::AutoInc:
    case db::FieldType::Float: case db::FieldType::Currency: case db::FieldType::BCD:
        return true;
    default:
        return false;
    }
}
bool tamsayi(db::FieldType t) {
    return t == db::FieldType::SmallInt || t == db::FieldType::Integer || t == db::FieldType::LargeInt ||
           t == db::FieldType::AutoInc;
}

// A result column after the definition of f (a timestamp becomes a date-time).
db::Field& sutunKopyala(db::DataSet& ds, const db::Field& f, db::FieldType tur = db::FieldType::Unknown) {
    if (tur == db::FieldType::Unknown) tur = f.dataType() == db::FieldType::Timestamp ? db::FieldType::DateTime : f.dataType();
    db::Field& n = ds.addField(f.name(), tur, f.size());
    if (tur == f.dataType()) n.setPrecision(f.precision());
    n.onGetText = f.onGetText;
    if (sayisal(tur)) n.displayFormat = f.displayFormat;
    n.setDisplayLabel(f.displayLabel() == f.name() ? QString() : f.displayLabel());
    return n;
}

// Monday 1 … Sunday 7, and the two database numberings of the other column types.
QString gunAdi(const TZtGenelCmp* g, int gun, int ilkGun, int pazar) {
    static const char* adlar[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
    const int pazartesi = ilkGun == pazar ? ilkGun + 1 : ilkGun;
    int i = gun == pazar ? 6 : gun - pazartesi;
    if (i < 0 || i > 6) return {};
    const QString ad = QString::fromUtf8(adlar[i]);
    return g ? g->_(ad) : ad;
}

} // namespace

// The form goes first because it works on FDescDs, which is still alive while this body runs.
// CloseEvent lets it save its options before it is deleted.
TZtGridGrfRapor::~TZtGridGrfRapor() {
    if (ZtGrafikF) {
        ZtGrafikF->CloseEvent();
        delete ZtGrafikF.data();
    }
}

// The title of the grid column comes first, if it isn't blank; then the translated field name;
// then the bare name. A null field gives an empty title.
QString TZtGridGrfRapor::FieldTitle(const db::Field* f) const {
    if (!f) return {};
    if (ZtGrid) {
        const int c = ZtGrid->ColumnByFieldName(f->name());
        if (c >= 0) {
            const QString t = ZtGrid->ColumnTitle(c);
            if (!t.trimmed().isEmpty()) return t;
        }
    }
    return ZtGenel ? ZtGenel->_(f->name()) : f->name();
}

void TZtGridGrfRapor::Onizleme(const QString& ARaporAdi, int AAnalizTipi, QWidget* AParentControl,
                               const std::vector<TGrfStnList>& AList, const QString& AGrupFieldTitle,
                               db::Field* AGrupField) {
    RaporAdi = ARaporAdi;
    ZtGenel = SetZtGenel ? SetZtGenel : VarsayilanGenelCmp;
    // The source follows the grouping field; without one the earlier source stays.
    SourceDS = AGrupField ? &AGrupField->dataSet() : SourceDS;
    AnalizTipi = AAnalizTipi;
    GroupField = {};
    GroupField.SourceField = AGrupField;
    GroupField.GrupFieldName = AGrupField ? AGrupField->name() : QString();
    GroupField.GrupFieldTitle = AGrupFieldTitle;
    VerilerList.clear();
    // Filled side by side with VerilerList. Its titles later take the place of those found by
    // FieldTitle, both in the chart and in the result table.
    FGrfSutunList.clear();
    for (const TGrfStnList& c : AList) {
        TVeri v;
        v.SourceField = c.Field;
        v.FieldName = c.Field ? c.Field->name() : QString();
        v.Islem_Turu = c.Islem_Turu;
        v.Color = c.Color;
        VerilerList.push_back(v);
        FGrfSutunList.push_back(c);
    }
    Onizleme(AParentControl);
}

void TZtGridGrfRapor::Onizleme(QWidget* AParentControl) {
    FParentKontrol = AParentControl != nullptr;
    TZtGenelCmp* g = ZtGenel ? ZtGenel : VarsayilanGenelCmp;
    auto T = [g](const char* s) { return g ? g->_(QString::fromUtf8(s)) : QString::fromUtf8(s); };
    QWidget* gridFormu = ZtGrid ? ZtGrid->window() : nullptr;
    // Without a parent control an empty source ends here with a message. A docked chart skips this
    // check and is built even when there are no rows.
    if (!FParentKontrol && (!SourceDS || !SourceDS->active() || SourceDS->isEmpty())) {
        if (g) g->MesajBilgi(T("Listelenmiş kayıt bulunamadı."), 1);
        return;
    }
    const bool bekle = !FParentKontrol && gridFormu && g;
    if (bekle) g->FFormFiltreBasla(gridFormu, nullptr);
    // Does nothing unless the wait was started above, so the docked and the failing paths can call
    // it too.
    auto bitir = [&] {
        if (bekle) g->FFormFiltreBitir(gridFormu, nullptr);
    };
    try {
        if (!ZtGrafikF) {
            ZtGrafikF = new TZtGrafikF(nullptr, g);
            if (g) g->ControlDilYukle(ZtGrafikF);
        }
        ZtGrafikF->FooterShow = FooterShow;
        // series in the order of "title=position", compared as whole texts
        QStringList sira;
        // The position travels inside the sort text so that the series can be found again
        // afterwards. "Tutar" at 0 and "Adet" at 1 become "Tutar=0" and "Adet=1", and after
        // sorting they give positions 1, 0.
        for (size_t i = 0; i < VerilerList.size(); ++i)
            sira << QStringLiteral("%1=%2").arg(FieldTitle(VerilerList[i].SourceField)).arg(i);
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(sira.begin(), sira.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
        Values.clear();
        Titles.clear();
        VFormats.clear();
        AColor.clear();
        for (const QString& s : sira) {
            // Reads the part after the last equals sign, so a title that contains one itself does
            // no harm.
            const size_t i = size_t(s.section(QLatin1Char('='), -1).toInt());
            const TVeri& v = VerilerList[i];
            Values << (v.SourceField ? v.SourceField->name() : ShortName(v.FieldName));
            QString title = FieldTitle(v.SourceField);
            // A title passed in by the caller replaces the one from the grid. The order of the
            // series was settled before this and still follows the FieldTitle texts.
            for (const TGrfStnList& e : FGrfSutunList)
                if (e.Field && e.Field == v.SourceField) title = e.Title;
            Titles << title;
            AColor << v.Color;
        }
        // The table is grouped and the wait ended before exec, which blocks until the user closes
        // the form. FAfterGrfForm therefore runs after the dialog here, but before the grouping
        // when docked.
        if (!FParentKontrol) {
            ZtGrafikF->setWindowState(ZtGrafikF->windowState() | Qt::WindowMaximized);
            Filtrele();
            bitir();
            if (GrfShowing) ZtGrafikF->exec();
        }
        if (FAfterGrfForm) FAfterGrfForm(*ZtGrafikF);
        // ParentKontrolAyarla switches the form to docked mode before the chart is filled. Adding
        // PanelMain to the layout moves it into the parent control, while the form object stays
        // alive behind it.
        if (FParentKontrol) {
            ZtGrafikF->ParentKontrolAyarla(AParentControl);
            Filtrele();
            if (!AParentControl->layout()) new QVBoxLayout(AParentControl);
            AParentControl->layout()->addWidget(ZtGrafikF->PanelMain);
        }
    } catch (const std::exception&) {
        // Ends the wait before the message appears. The clean-up below still runs, since the
        // exception stops here.
        bitir();
        if (GrfShowing && g) g->MesajBilgi(T("Programda bir hatayla karşılaşıldı!.."), 1);
    }
    // The form must be deleted before FDescDs is released, because it was given a bare pointer to
    // that table. A docked chart keeps both.
    if (!FParentKontrol) {
        delete ZtGrafikF.data();
        FDescDs.reset();
        bitir();
    }
}

// Builds an aggregate query from the source's own SQL and copies its rows to memory. False means
// that grouping this way isn't possible, and Filtrele then falls back to BellekteGrupla; FDescDs
// is set only once the copy has succeeded.
bool TZtGridGrfRapor::VeritabanindaGrupla() {
    auto* src = dynamic_cast<TZtAdQuery*>(SourceDS);
    TZtGenelCmp* g = ZtGenel ? ZtGenel : VarsayilanGenelCmp;
    const db::Field* grup = GroupField.SourceField;
    if (!src || !g || !grup) return false;
    // SQL needs the column as the database knows it, so the origin is preferred to the field name,
    // which may be just an alias.
    auto kimlik = [](const db::Field& f) { return f.origin.trimmed().isEmpty() ? f.name() : f.origin.trimmed(); };
    QStringList toplamlar;
    for (const TVeri& v : VerilerList) {
        if (!v.SourceField) continue;
        toplamlar << QStringLiteral("%1(%2) %3").arg(v.Islem_Turu == 1 ? QStringLiteral("SUM") : QStringLiteral("COUNT"),
                                                     kimlik(*v.SourceField), v.SourceField->name());
    }
    if (toplamlar.isEmpty()) return false;
    const QString A = toplamlar.join(QLatin1Char(','));
    // Works on a copy of the lines, so the source query keeps its own text.
    QStringList satirlar = src->sql();
    const QString hazir = g->QueryMathAyarlaBase(satirlar);
    const QRegularExpression from(QStringLiteral("\\sFROM\\s"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(hazir);
    if (!m.hasMatch()) return false;
    // Keeps what follows the first FROM and drops the select list: "SELECT A.X FROM T A WHERE A.Y
    // = 1" leaves "T A WHERE A.Y = 1".
    const QString F = hazir.mid(m.capturedEnd());
    const QString G = kimlik(*grup), S = grup->name();
    const bool ms = g->DatabaseType == dbtSQLServer;
    QString sql;
    switch (AnalizTipi) {
    case -1:
        // The arguments go into one arg call on purpose: they are replaced in a single pass, so a
        // percent sign inside the filter text, as in a LIKE pattern, isn't taken for a
        // placeholder.
        sql = QStringLiteral("SELECT %1 AS %2, %3 FROM %4 GROUP BY %1").arg(G, S, A, F);
        break;
    case 6: {
        const QString e = ms ? QStringLiteral("DATEPART(HOUR, %1)").arg(G) : QStringLiteral("EXTRACT(HOUR FROM %1)").arg(G);
        sql = QStringLiteral("SELECT %1 AS GRUPFIELD, %2 FROM %3 GROUP BY %1").arg(e, A, F);
        break;
    }
    // On SQL Server with DATEFIRST 7 Sunday is 1: (1 + 7 + 5) % 7 + 1 = 7, and Monday is 2: 14 % 7
    // + 1 = 1. Adding @@DATEFIRST cancels the server's setting. In the other form Sunday is 0: (0
    // + 6) mod 7 + 1 = 7.
    case 7: {
        // the bucket counts Monday 1 to Sunday 7, as grouping in memory does
        const QString e = ms ? QStringLiteral("((DATEPART(WEEKDAY, %1) + @@DATEFIRST + 5) % 7 + 1)").arg(G)
                             : QStringLiteral("(MOD(EXTRACT(WEEKDAY FROM %1) + 6, 7) + 1)").arg(G);
        sql = QStringLiteral("SELECT %1 AS GRUPFIELD, %2 FROM %3 GROUP BY %1").arg(e, A, F);
        break;
    }
    // The grouping is left to the database function ANALIZGUNBUL. Its result takes the name of the
    // grouping column, by which it is looked up once the query is open.
    default: {
        const QString e = ms ? QStringLiteral("ANALIZGUNBUL(%1,COALESCE(%2,0))").arg(AnalizTipi).arg(G)
                             : QStringLiteral("ANALIZGUNBUL(%1,%2)").arg(AnalizTipi).arg(G);
        sql = QStringLiteral("SELECT %1 AS %2, %3 FROM %4 GROUP BY %1").arg(e, S, A, F);
        break;
    }
    }
    // Entries read "alias=name", and each "alias." in the finished text becomes "name.". Entries
    // without an equals sign or with nothing before it are skipped.
    for (const QString& a : src->AliasList) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        sql.replace(a.left(eq) + QLatin1Char('.'), a.mid(eq + 1) + QLatin1Char('.'));
    }
    try {
        std::unique_ptr<TZtAdQuery> q = g->QueryCreate(src->AdConnection(), QString(), false);
        q->setSql(sql);
        // The kept filter may still hold the source's parameters, so their current values are
        // needed before opening.
        q->params().assignValues(src->params());
        q->open();
        auto res = std::make_unique<db::MemDataSet>();
        if (AnalizTipi == 6 || AnalizTipi == 7) res->addField(QStringLiteral("GRUPFIELD"), db::FieldType::Integer).setDisplayLabel(QStringLiteral("Gruplama"));
        else if (AnalizTipi == -1) sutunKopyala(*res, *grup);
        else if (db::Field* k = q->findField(S)) sutunKopyala(*res, *k);
        else return false;
        for (TVeri& v : VerilerList) {
            // A name already in the table, such as the grouping column or a column listed twice,
            // isn't added again.
            if (!v.SourceField || res->findField(v.SourceField->name())) continue;
            // A count of a text or date column wouldn't fit that column's type, so it gets an
            // integer one.
            const bool sayi = v.Islem_Turu == 1 || sayisal(v.SourceField->dataType());
            sutunKopyala(*res, *v.SourceField, sayi ? db::FieldType::Unknown : db::FieldType::Integer);
        }
        res->open();
        res->copyRecords(*q);
        FDescDs = std::move(res);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Walks the source once, adding each row to its group, then writes one record per group. Groups
// stand in the order in which they first appear. A missing grouping column throws, and Onizleme
// catches it.
void TZtGridGrfRapor::BellekteGrupla() {
    db::DataSet& src = *SourceDS;
    db::Field* grup = GroupField.SourceField;
    if (!grup) throw std::runtime_error("grouping column not found");
    TZtGenelCmp* g = ZtGenel ? ZtGenel : VarsayilanGenelCmp;
    auto res = std::make_unique<db::MemDataSet>();
    db::Field* hedef = nullptr;
    if (AnalizTipi == 6 || AnalizTipi == 7) {
        hedef = &res->addField(QStringLiteral("GRUPFIELD"), db::FieldType::Integer);
        hedef->setDisplayLabel(QStringLiteral("Gruplama"));
    } else {
        hedef = &sutunKopyala(*res, *grup);
    }
    struct Sutun {
        db::Field* kaynak;
        QString ad;
        bool toplam;
    };
    std::vector<Sutun> sutunlar;
    for (TVeri& v : VerilerList) {
        if (!v.SourceField) continue;
        const bool toplam = v.Islem_Turu == 1;
        if (!res->findField(v.SourceField->name()))
            sutunKopyala(*res, *v.SourceField, toplam || sayisal(v.SourceField->dataType()) ? db::FieldType::Unknown : db::FieldType::Integer);
        sutunlar.push_back({v.SourceField, v.SourceField->name(), toplam});
    }
    res->open();

    struct Grup {
        QVariant deger;
        std::vector<double> toplam;
    };
    std::vector<Grup> gruplar;
    // Maps a group's key to its place in gruplar. An index is stored, not a pointer, because the
    // vector moves its elements as it grows.
    QHash<QString, size_t> bul;
    const auto eskiKaydirma = src.afterScroll;
    // Keeps the source's scroll handler from running for each row of the walk.
    src.afterScroll = nullptr;
    src.disableControls();
    // Restores the source when the method is left, by an exception too. The handler is back before
    // the move, and the source ends on its first record, not where it stood before.
    struct Geri {
        db::DataSet& d;
        db::DataSet::Event e;
        ~Geri() {
            d.afterScroll = e;
            d.first();
            d.enableControls();
        }
    } geri{src, eskiKaydirma};
    // At least 1, so that the percentage below never divides by zero.
    const int toplamSatir = std::max(1, src.recordCount());
    int n = 0;
    for (src.first(); !src.eof(); src.next()) {
        const QVariant v = grup->isNull() ? QVariant() : grup->value();
        QVariant grupDegeri;
        QString anahtar;
        if (AnalizTipi == 6) {
            // A column that isn't a date is taken to hold the hour itself.
            const int h = tarihli(grup->dataType()) ? grup->asDateTime().time().hour() : grup->asInteger();
            grupDegeri = grup->isNull() ? QVariant() : QVariant(h);
        } else if (AnalizTipi == 7) {
            grupDegeri = grup->isNull() ? QVariant() : QVariant(grup->asDateTime().date().dayOfWeek());
        } else if (AnalizTipi >= 0) {
            grupDegeri = grup->isNull() ? QVariant() : QVariant(grup->asDateTime().date());
        } else {
            // Date-times lose their time of day, so rows at 09:15 and 17:40 on the same day fall
            // into one group.
            grupDegeri = !v.isValid() ? QVariant()
                         : (grup->dataType() == db::FieldType::DateTime || grup->dataType() == db::FieldType::Timestamp)
                             ? QVariant(grup->asDateTime().date())
                             : v;
        }
        if (AnalizTipi >= 0 && AnalizTipi <= 5) {
            QDate sira;
            // Rows belong together when their dates give the same period text. The group keeps the
            // date of its first row, from which Filtrele makes the text again for display.
            anahtar = grupDegeri.isValid() && g ? g->AnalizGunBul(AnalizTipi, grupDegeri.toDate(), sira) : QString();
        } else {
            anahtar = grupDegeri.isValid() ? grupDegeri.toString() : QString();
        }
        // Nulls get a key of their own; otherwise they would mix with rows whose value is an empty
        // text.
        if (!grupDegeri.isValid()) anahtar = QStringLiteral("\x01");
        auto it = bul.find(anahtar);
        if (it == bul.end()) {
            it = bul.insert(anahtar, gruplar.size());
            gruplar.push_back({grupDegeri, std::vector<double>(sutunlar.size(), 0.0)});
        }
        // Taken after the insertion above, since push_back may move the elements and leave an
        // earlier reference dangling.
        Grup& gr = gruplar[*it];
        for (size_t i = 0; i < sutunlar.size(); ++i) {
            if (!sutunlar[i].toplam) gr.toplam[i] += 1;
            else if (!sutunlar[i].kaynak->isNull()) gr.toplam[i] += sutunlar[i].kaynak->asFloat();
        }
        ++n;
        if (g && g->K_FiltreForm && !FParentKontrol) {
            if (auto* l = g->K_FiltreForm->findChild<QLabel*>(QStringLiteral("RxLabel1")))
                l->setText(g->_(QStringLiteral("Lütfen Bekleyiniz...")) + QStringLiteral("\n\n%") +
                           QString::number(qRound(n * 100.0 / toplamSatir)));
            // Lets the label repaint during the loop; other waiting events are handled here too.
            // With 50 of 200 rows done it shows %25.
            QCoreApplication::processEvents();
        }
    }
    for (const Grup& gr : gruplar) {
        res->append();
        // The null group leaves the field unset, and it is shown as an empty text.
        if (gr.deger.isValid()) hedef->setValue(gr.deger);
        for (size_t i = 0; i < sutunlar.size(); ++i) res->fieldByName(sutunlar[i].ad).setValue(gr.toplam[i]);
        res->post();
    }
    FDescDs = std::move(res);
}

void TZtGridGrfRapor::Filtrele() {
    FDescDs.reset();
    // One of the two must set FDescDs before the next line uses it; if neither can, BellekteGrupla
    // throws.
    if (!VeritabanindaGrupla()) BellekteGrupla();
    db::MemDataSet& d = *FDescDs;
    TZtGenelCmp* g = ZtGenel ? ZtGenel : VarsayilanGenelCmp;
    db::Field& grup = d.field(0);
    const int k = AnalizTipi;
    const bool ms = g && g->DatabaseType == dbtSQLServer;
    if (k >= 0) {
        const db::FieldType t = grup.dataType();
        // Changes the shown text and leaves the stored value alone, so sorting still works on the
        // value. The captures are copies, because the handler outlives this call.
        grup.onGetText = [g, k, t, ms](db::Field& f, QString& text, bool) {
            if (f.isNull()) {
                text.clear();
                return;
            }
            if (k <= 5) {
                QDate sira;
                // Grouping in memory stores a date, from which the period text is made. The
                // database function's result may be of another type and is translated by
                // AnalizGunBulDB instead.
                if (tarihli(t)) text = g ? g->AnalizGunBul(k, f.asDateTime().date(), sira) : QString();
                else text = g ? g->AnalizGunBulDB(f.asString()) : f.asString();
            } else if (k == 6) {
                const int h = tarihli(t) ? f.asDateTime().time().hour() : f.asInteger();
                // Hour 9 becomes "09:00 - 09:59".
                text = QStringLiteral("%1:00 - %1:59").arg(h, 2, 10, QLatin1Char('0'));
            } else if (tamsayi(t)) {
                text = gunAdi(g, f.asInteger(), 1, 7);
            } else {
                text = ms ? gunAdi(g, f.asInteger(), 2, 1) : gunAdi(g, f.asInteger(), 1, 0);
            }
        };
    }
    // Hours and weekdays are put in order of their number even when Sort is off. Other groupings
    // keep the order in which the rows were stored unless Sort is set.
    if (k == 6 || k == 7 || Sort) {
        db::IndexDef ix;
        ix.name = QStringLiteral("GRUP");
        ix.fields = grup.name();
        ix.caseInsensitive = true;
        d.addIndex(ix);
        d.setIndexName(ix.name);
    }
    d.first();
    // the chart form's grid titles
    for (const TVeri& v : VerilerList)
        if (v.SourceField)
            if (db::Field* f = d.findField(v.SourceField->name())) f->setDisplayLabel(FieldTitle(v.SourceField));
    // Runs after the loop above so that the caller's titles win over those from the grid.
    for (const TGrfStnList& e : FGrfSutunList)
        if (e.Field)
            if (db::Field* f = d.findField(e.Field->name())) f->setDisplayLabel(e.Title);
    // Set last, so it also wins when the grouping column is one of the value columns. Hour and
    // weekday tables keep the label given when their GRUPFIELD column was made.
    if (k != 6 && k != 7)
        grup.setDisplayLabel(!GroupField.GrupFieldTitle.trimmed().isEmpty() ? GroupField.GrupFieldTitle
                                                                            : FieldTitle(GroupField.SourceField));
    // Values, Titles and AColor must already be filled by Onizleme, in the same order. The form
    // gets a bare pointer, and FDescDs stays the owner of the table.
    if (ZtGrafikF)
        ZtGrafikF->GrafikAyarla(FDescDs.get(), grup.name(), Values, Titles, VFormats, AColor, RaporAdi);
}
