/*
 * Holds two rule lists for the whole program and runs them over the objects below a form.
 * Registration fills the lists; ZtFormWalk then goes down the object tree and passes the objects
 * to handle, which stops the chain at the first rule that claims one and then runs the matching
 * after rules. Rules pass results to each other through the shared TZtFormWalkState.
 */
#include "core/general/ZtFormClass.h"

#include <QAction>
#include <QStackedWidget>
#include <algorithm>
#include <vector>

QList<QAction*> TActionList::Actions() const {
    QList<QAction*> r;
    for (QObject* c : children())
        if (auto* a = qobject_cast<QAction*>(c)) r << a;
    return r;
}

namespace {
struct ChainRule {
    const QMetaObject* cls;
    int position;
    TZtFormWalkRule rule;
};
struct AfterRule {
    const QMetaObject* cls;
    TZtFormWalkAfterRule rule;
};
// Built on first use, so rules can be registered from static initialisers of other files in
// whatever order those run.
std::vector<ChainRule>& chain() {
    static std::vector<ChainRule> rules;
    return rules;
}
std::vector<AfterRule>& afterRules() {
    static std::vector<AfterRule> rules;
    return rules;
}

bool isFrame(const QObject* o) { return o->property("ztFrame").toBool(); }

void handle(TZtFormWalkState& state, QObject* o) {
    // A rule that returns false leaves the object to the next matching rule. Rules must not
    // register others while running, since an insert may move the vector under this loop.
    for (const ChainRule& r : chain())
        if (o->metaObject()->inherits(r.cls) && r.rule(state, o)) break;
    for (const AfterRule& r : afterRules())
        if (o->metaObject()->inherits(r.cls)) r.rule(state, o);
}
} // namespace

void RegisterFormWalkRule(const QMetaObject* Cls, int Position, TZtFormWalkRule Rule) {
    auto& rules = chain();
    // Finds the place behind equal positions: with 10, 20, 20, 30 a new 20 goes in at index 3,
    // before the 30.
    auto at = std::upper_bound(rules.begin(), rules.end(), Position,
                               [](int p, const ChainRule& r) { return p < r.position; });
    rules.insert(at, ChainRule{Cls, Position, std::move(Rule)});
}

void RegisterFormWalkAfterRule(const QMetaObject* Cls, TZtFormWalkAfterRule Rule) {
    afterRules().push_back(AfterRule{Cls, std::move(Rule)});
}

// Children in component order; raising a page reorders a stack's children, so
// its pages go by index.
QObjectList orderedChildren(QObject* root) {
    QObjectList children = root->children();
    if (auto* stack = qobject_cast<QStackedWidget*>(root)) {
        QObjectList pages;
        for (int i = 0; i < stack->count(); ++i) pages << stack->widget(i);
        for (QObject* c : children)
            if (!pages.contains(c)) pages << c;
        children = pages;
    }
    return children;
}

void ZtFormWalk(TZtFormWalkState& State, QObject* Root) {
    const QObjectList children = orderedChildren(Root); // rules may add objects
    for (QObject* c : children) {
        // Qt's inner parts are not the form's own, but may hold its pages
        const bool own = !c->objectName().startsWith(QLatin1String("qt_"));
        if (isFrame(c)) {
            ZtFormWalk(State, c);
            if (own) handle(State, c);
            continue;
        }
        if (own) handle(State, c);
        ZtFormWalk(State, c);
    }
}
