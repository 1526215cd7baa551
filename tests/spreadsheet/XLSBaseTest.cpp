/*
 * Checks the building blocks under the spreadsheet reader and writer: error texts, tagged strings,
 * hashed lists, code-page text, sheet and file passwords, record streams and compound files. Most
 * cases pin exact bytes, numbers or messages, so a change of layout shows up at once. The stream
 * and file cases write through one object and read back through a second one, so both sides must
 * agree on where encryption starts and on the digest used.
 */
#include "spreadsheet/BIFFStream.h"
#include "spreadsheet/CFile.h"
#include "spreadsheet/XLSBase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace xls;

TEST(XlsErrors, MessagesCarryCodeAndText) {
    EXLSError e = EXLSError::fmt(EXLS_BADFORMULAFUNCTION, "FOO");
    EXPECT_STREQ(e.what(), "Invalid function in formula: FOO.");
    EXPECT_EQ(e.code(), EXLS_BADFORMULAFUNCTION);
    EXPECT_STREQ(EXLSError::withText(EXLS_BADFORMULA, "=1+").what(), "Invalid formula. =1+");
    EXPECT_STREQ(EXLSError(EXLS_BADROWCOL).what(), "Invalid row or column number.");
}

TEST(XlsTaggedString, SetGetAndRemove) {
    QByteArray d = taggedSet({}, "F", "x");
    // The marker FF 00 FF 63 stands before the tag, between tag and value, and after the value:
    // marker, 46 ("F"), marker, 78 ("x"), marker.
    EXPECT_EQ(d, QByteArray::fromHex("FF00FF6346FF00FF6378FF00FF63"));
    EXPECT_EQ(taggedGet(d, "F"), "x");
    d = taggedSet(d, "H", "link");
    d = taggedSet(d, "F", "=A1");
    EXPECT_EQ(taggedGet(d, "F"), "=A1");
    EXPECT_EQ(taggedGet(d, "H"), "link");
    // An empty value removes the tag, and removing the sole tag leaves an empty string. Removing
    // an absent tag, as on the next line, changes nothing.
    EXPECT_TRUE(taggedSet(taggedSet({}, "F", "x"), "F", {}).isEmpty());
    EXPECT_EQ(taggedSet(d, "R", {}), d);
}

TEST(XlsHash, CrcWithoutFinalInversionAndHashedLists) {
    // 0x0FFFFFFF is 16383 * 16385, so the remainder is 0. With all 32 bits set it would be 15, so
    // this also pins the cleared top four bits.
    EXPECT_EQ(hashKey({}) % 16383, 0x0FFFFFFFu % 16383);
    HashedStringList l(7);
    l.add("A");
    l.add("B");
    l.add("A");
    // The second "A" must not take over the key: lookup still gives the first position.
    EXPECT_EQ(l.indexByKey("A"), 0);
    EXPECT_EQ(l.indexByKey("B"), 1);
    EXPECT_EQ(l.indexByKey("C"), -1);
    HashedList<QByteArray> h(3, [](const QByteArray& s) { return s; });
    for (const char* s : {"x", "y", "z"}) h.add(std::make_unique<QByteArray>(s));
    h.removeItemByKey("x");
    // Removal moves the later items down by one, and lookups must follow: "y" goes from 1 to 0,
    // "z" from 2 to 1.
    EXPECT_EQ(h.indexByKey("y"), 0);
    EXPECT_EQ(h.indexByKey("z"), 1);
    EXPECT_THROW(HashedStringList(0), XLSPlainError);
}

TEST(XlsText, StringBodiesAndTurkishCodePage) {
    // Must come before the conversions below, since the meaning of bytes above 0x7F depends on the
    // code page.
    setCodePage(1254);
    // The leading byte tells the width: 00 for one byte per character, 01 for UTF-16 with the low
    // byte first, so U+015F becomes 5F 01.
    EXPECT_EQ(biffStringBody("abc"), QByteArray::fromHex("00616263"));
    // "ş" (0xFE in 1254) lies beyond 8 bits in UTF-16.
    QByteArray body = biffStringBody("\xFE");
    EXPECT_EQ(body, QByteArray::fromHex("015f01"));
    EXPECT_EQ(ansiToWide("\xDD\xFD\xD0\xF0"), QString::fromUtf8("İıĞğ"));
    EXPECT_EQ(wideToAnsi(QString::fromUtf8("Şş")), QByteArray("\xDE\xFE"));
    EXPECT_EQ(replaceAll("aXbXc", "X", "--"), "a--b--c");
    // An empty search text matches nothing and returns the input as it was.
    EXPECT_EQ(replaceAll("abc", "", "z"), "abc");
}

TEST(XlsProtection, PasswordVerifierAndRc4) {
    EXPECT_EQ(protectionPasswordHash(""), 0xCE4B);
    EXPECT_EQ(protectionPasswordHash("password"), 0x83AF);
    EXPECT_NE(protectionPasswordHash("abc"), protectionPasswordHash("abd"));
    try {
        // Sixteen characters, one more than the limit.
        protectionPasswordHash("0123456789abcdef");
        FAIL();
    } catch (const XLSPlainError& e) {
        EXPECT_STREQ(e.what(), "Sheet protection password must have 0-15 characters.");
    }
    TRc4Verifier v = makeRc4Verifier("parola");
    EXPECT_EQ(v.Salt, v.EncryptedVerifier);
    TMD5Digest d;
    EXPECT_TRUE(checkRc4Password("parola", v.Salt, v.EncryptedVerifier, v.EncryptedVerifierHash, d));
    // A successful check also hands back the digest through its last argument, equal to the one
    // made with the verifier.
    EXPECT_EQ(d, v.Digest);
    EXPECT_FALSE(checkRc4Password("Parola", v.Salt, v.EncryptedVerifier, v.EncryptedVerifierHash, d));
    EXPECT_THROW(passwordToBlock("0123456789abcdef"), XLSPlainError);
}

TEST(XlsRecordStream, HeadersStayClearAndBlocksAreWhole) {
    QTemporaryDir dir;
    TCFile f(cfCreateNewInMemory, {});
    TCFileStream* s = f.root()->addNewStream("Workbook");
    TMD5Digest digest{};
    digest.fill(7);
    {
        TBIFFStream out(s);
        out.record().RecNum = 0x0809;
        // The 4-byte header and 1018 bytes end at 1022, so the next header takes two bytes on each
        // side of the 1024 boundary.
        out.record().data() = EasyStream(QByteArray(1018, 'a')); // header of the next record crosses the block
        out.writeBIFFRecord();
        // Encryption is switched on after the first record, which stays readable. The reader below
        // does the same after its first record.
        out.setBIFF8EncryptionForWrite(digest);
        out.record().RecNum = 0x0085;
        out.record().data() = EasyStream(QByteArray(40, 'b'));
        out.writeBIFFRecord();
        out.record().RecNum = 0x0203;
        out.record().data() = EasyStream(QByteArray(14, 'c'));
        out.writeBIFFRecord();
        out.writeBIFFRecordFinal();
    }
    // The records need 1022 + 44 + 18 = 1084 bytes, so the final call has to fill up the last
    // block.
    EXPECT_EQ(s->size() % 1024, 0u);
    s->setPosition(0);
    TBIFFStream in(s);
    ASSERT_TRUE(in.readBIFFRecord());
    EXPECT_EQ(in.record().RecNum, 0x0809);
    in.setBIFF8Encryption(digest);
    ASSERT_TRUE(in.readBIFFRecord());
    EXPECT_EQ(in.record().RecNum, 0x0085);
    EXPECT_EQ(in.record().data().data().mid(4), QByteArray(36, 'b'));
    ASSERT_TRUE(in.readBIFFRecord());
    EXPECT_EQ(in.record().RecNum, 0x0203);
    EXPECT_EQ(in.record().data().data(), QByteArray(14, 'c'));
    // The first four body bytes of a sheet record stay in the clear, the rest are enciphered.
    const QByteArray raw = s->data();
    EXPECT_EQ(raw.mid(1022 + 4, 4), QByteArray(4, 'b'));
    EXPECT_NE(raw.mid(1022 + 8, 4), QByteArray(4, 'b'));
}

TEST(XlsCompoundFile, FindsStreamsCaseInsensitivelyAndReportsErrors) {
    QTemporaryDir dir;
    const QString p = dir.filePath("c.cfb");
    {
        TCFile f(cfCreateNew, p);
        TCFileStream* s = f.root()->addNewStream("Workbook");
        s->writeBytes("0123456789", 10);
        f.root()->addNewStorage("Sub")->addNewStream("Inner")->writeByte(1);
        // Closed before the same path is opened again for reading.
        f.close();
    }
    TCFile r(cfCreateFromFile, p);
    auto* s = dynamic_cast<TCFileStream*>(r.root()->findItem("workbook"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size(), 10u);
    s->setPosition(6);
    char buf[10];
    // Only four bytes remain after position 6, so a true result does not mean that the buffer was
    // filled.
    EXPECT_TRUE(s->readBytes(buf, 10)); // a short read counts
    // The lookup covers the root's own entries and does not descend into "Sub".
    EXPECT_EQ(r.root()->findItem("Inner"), nullptr);
    try {
        TCFile missing(cfCreateFromFile, dir.filePath("none.xls"));
        FAIL();
    } catch (const ECFileError& e) {
        EXPECT_STREQ(e.what(), "Can not open a file (probably it is already opened or does not exist)");
    }
}
