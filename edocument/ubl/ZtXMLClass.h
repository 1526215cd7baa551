#pragma once
// A small mutable tree of XML elements and attributes with namespace
// prefixes: read through platform/xml (no network, no document type, no
// entities), written back by its own line writer. Scripts see both classes
// through their properties and invokable methods.
#include "platform/xml/Dom.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class TZtXMLClass;

class TZtXMLNode : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Visible MEMBER FVisible)
    Q_PROPERTY(int Index MEMBER Index)
    Q_PROPERTY(QString NodeName MEMBER NodeName)
    Q_PROPERTY(QString NodeValue MEMBER NodeValue)
    Q_PROPERTY(QString NodePrefix MEMBER NodePrefix)
    Q_PROPERTY(int NodeType MEMBER NodeType)
    Q_PROPERTY(bool RootNode MEMBER RootNode)
    Q_PROPERTY(int ChildCount READ ChildCount)
    Q_PROPERTY(int AttributeCount READ AttributeCount)

public:
    // DOM node types as loaded or given to AddChild.
    enum { ntElement = 1, ntAttribute = 2, ntText = 3, ntCData = 4, ntProcessingInstruction = 7, ntComment = 8 };

    explicit TZtXMLNode(QObject* AOwner = nullptr);
    ~TZtXMLNode() override;

    bool FVisible = true;
    int Index = -1;
    QString NodeName;
    QString NodeValue;
    QString NodePrefix;
    int NodeType = ntElement;
    bool RootNode = false;
    TZtXMLClass* ZtXMLClass = nullptr;
    QList<TZtXMLNode*> ChildNodes;
    QList<TZtXMLNode*> Attributes;

    int ChildCount() const { return ChildNodes.size(); }
    int AttributeCount() const { return Attributes.size(); }

    Q_INVOKABLE TZtXMLNode* AddChild(const QString& ANodeName, const QString& ANodeValue, const QString& ANodePrefix, int ANodeType);
    Q_INVOKABLE TZtXMLNode* AddChild1(const QString& ANodeName, const QString& ANodeValue);
    Q_INVOKABLE TZtXMLNode* AddAttributes(const QString& ANodeName, const QString& ANodeValue);
    Q_INVOKABLE TZtXMLNode* ParentNode();
    Q_INVOKABLE TZtXMLNode* FindNode(const QString& ANodeName) const;
    Q_INVOKABLE TZtXMLNode* FindNodeAttributes(const QString& ANodeName) const;
    Q_INVOKABLE TZtXMLNode* FindNodeAll(const QString& ANodeName);
    Q_INVOKABLE TZtXMLNode* FindNodeParent(const QStringList& ANodeName);
    // Both raise std::out_of_range "Argument out of range".
    Q_INVOKABLE TZtXMLNode* GetChildNode(int AIndex) const;
    Q_INVOKABLE TZtXMLNode* GetAttribute(int AIndex) const;
    // "prefix:name", or the name alone without prefix.
    QString QualifiedName() const;
};

class TZtXMLClass : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Prefix MEMBER FPrefix)
    Q_PROPERTY(bool CData MEMBER FCData)
    Q_PROPERTY(QString Version MEMBER FVersion)
    Q_PROPERTY(QString Encoding MEMBER FEncoding)
    Q_PROPERTY(TZtXMLNode* RootNode READ RootNode)

public:
    explicit TZtXMLClass(QObject* AOwner = nullptr);
    ~TZtXMLClass() override;

    TZtXMLNode* RootNode() const { return FRootNode; }
    QString FPrefix;
    bool FCData = false;
    QString FVersion = QStringLiteral("1.0");
    QString FEncoding = QStringLiteral("UTF-8");
    // The document as last loaded; changes to the tree never reach it.
    xml::Document XMLDoc;

    Q_INVOKABLE void Clear();
    Q_INVOKABLE void NewXML(const QString& AMainRootName);
    // Loading raises xml::Error (a file that cannot be read, text that does
    // not parse) and leaves the tree as it was.
    Q_INVOKABLE void LoadFromFile(const QString& AFileName);
    Q_INVOKABLE void LoadFromText(const QString& AText);
    Q_INVOKABLE void SaveToFile(const QString& AFileName);
    Q_INVOKABLE QString XMLText() const;

private:
    void load(const QByteArray& bytes, bool fromText);
    TZtXMLNode* FRootNode = nullptr;
};
