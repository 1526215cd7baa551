#include "core/general/ZtGenel.h"

#include <gtest/gtest.h>

TEST(Encodings, WebAndUrlForms) {
    EXPECT_EQ(TZtGenelCmp::HttpEncode("a b&c"), "a+b%26c");
    EXPECT_EQ(TZtGenelCmp::HttpEncode(QString::fromUtf8("ş!")), "%FE!") << "bytes of the Windows-1254 page";
    EXPECT_EQ(TZtGenelCmp::HttpDecode("a+b%26c%FE"), QString::fromUtf8("a b&cş"));
    EXPECT_EQ(TZtGenelCmp::UrlEncode("a b"), "a%20b");
    EXPECT_EQ(TZtGenelCmp::UrlEncode(QString::fromUtf8("ş")), "%C5%9F");
    EXPECT_EQ(TZtGenelCmp::UrlDecode("%C5%9F+x"), QString::fromUtf8("ş x"));
    EXPECT_EQ(TZtGenelCmp::UrlDecode("%FE"), QString::fromUtf8("ş")) << "not UTF-8: the ANSI page";
    EXPECT_EQ(TZtGenelCmp::ColorToHTML(0x563412), "#123456");
    EXPECT_EQ(TZtGenelCmp::ColorToHTML(0x0000FF), "#FF0000");
}

TEST(Encodings, LineBreaksAndComplement) {
    const QString one = TZtGenelCmp::EncodeLineBreak("&Kaydet\r\nçık\rx\ny", "^M");
    EXPECT_EQ(one, QString::fromUtf8("Kaydet^Mçık^Mx^My"));
    EXPECT_EQ(TZtGenelCmp::DecodeLineBreak("a^Mb", "^M"), "a\r\nb");
    const QString s = QString::fromUtf8("Parola İğ 1");
    EXPECT_NE(TZtGenelCmp::EnDeCrypt(s), s);
    EXPECT_EQ(TZtGenelCmp::EnDeCrypt(TZtGenelCmp::EnDeCrypt(s)), s);
    EXPECT_EQ(TZtGenelCmp::EnDeCrypt(""), "");
    // Each code unit becomes its complement: 'A' 0x0041 -> 0xFFBE, 'ş' 0x015F -> 0xFEA0.
    const char16_t known[] = {0xFFBE, 0xFEA0, 0xFFDF};
    EXPECT_EQ(TZtGenelCmp::EnDeCrypt(QString::fromUtf8("Aş ")), QString::fromUtf16(known, 3));
}
