#pragma once
// A small XML document addressed by paths of element names below the
// document element (an empty path is the document element's children).
#include <QDomDocument>
#include <QObject>
#include <QString>
#include <QStringList>

class TZtXML : public QObject {
public:
    explicit TZtXML(QObject* owner = nullptr);

    // The declaration line, "<AXmlName>" and "</AXmlName>".
    void NewXML(const QString& AXmlName);
    // False when the file cannot be read or the text is no XML (the document is then empty).
    bool LoadFromFile(const QString& AFileName);
    bool LoadFromText(const QString& AText);
    void SaveToFile(const QString& AFileName) const; // throws std::runtime_error
    QString XMLText() const;

    bool NodeExists(const QStringList& APath) const;
    // The text of the named child of the node the path leads to; Value stays
    // unchanged when the path or the node is missing.
    void GetValue(const QStringList& APath, const QString& ANodeName, QString& AValue) const;
    void SetValue(const QStringList& APath, const QString& ANodeName, const QString& AValue);
    // Appends a child element with the text; 0, or -1 when the path is missing.
    int AddNode(const QStringList& APath, const QString& ANodeName, const QString& AValue);

    QDomDocument& Document() { return doc_; }

private:
    // The element whose children the path reaches (the document element for an empty path).
    QDomElement walk(const QStringList& path) const;
    static QDomElement child(const QDomElement& parent, const QString& name);
    QDomDocument doc_;
    QString text_;       // the text as loaded
    bool dirty_ = false; // changed since: the text is written from the document
};
