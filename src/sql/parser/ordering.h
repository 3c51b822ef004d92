// GROUP BY and ORDER BY. An element of either is a column, a column number or a function call.
#pragma once

#include "sql/parser/field_reference.h"

namespace zolmar::vexora {

// In ORDER BY name, 2, LENGTH(name) the elements are sfrField, sfrFieldNumber and sfrFunction. An
// element that has read nothing yet is sfrUnknown.
enum TqpSecondaryFieldReferenceType { sfrUnknown, sfrField, sfrFieldNumber, sfrFunction };
enum TqpOrderByNullHandling { onhNotSpecified, onhNullsFirst, onhNullLast };

class TqpSecondaryFieldReference : public TqpSQLStatementPart {
public:
    using TqpSQLStatementPart::TqpSQLStatementPart;

    // Null before the first token and after ReleaseParseData. A pointer taken while tokens still
    // arrive can go stale, as Interpret may put a function in place of the column.
    TqpSQLExpressionPart* Reference() const { return reference_.get(); }
    TqpSecondaryFieldReferenceType ReferenceType() const;

protected:
    void Interpret(const TokenPtr& token) override;
    bool IsWhole() const override { return reference_ && reference_->CanParseEnd(); }
    void CompleteParse() override;
    void ReleaseParseData() override { reference_.reset(); }

private:
    std::unique_ptr<TqpSQLExpressionPart> reference_;
};

class TqpSQLGroupByReference : public TqpSecondaryFieldReference {
public:
    using TqpSecondaryFieldReference::TqpSecondaryFieldReference;

protected:
    void Interpret(const TokenPtr& token) override;
};

class TqpSQLOrderByReference : public TqpSecondaryFieldReference {
public:
    using TqpSecondaryFieldReference::TqpSecondaryFieldReference;

    // Null unless the element is a column.
    TqpSQLFieldReference* OrderField() const { return dynamic_cast<TqpSQLFieldReference*>(Reference()); }
    QString OrderDescriptorStr() const { return TextAt(descriptor_); }
    void SetOrderDescriptorStr(const QString& descriptor);
    bool OrderedAscending() const;
    void SetOrderedAscending(bool ascending);
    TqpOrderByNullHandling NullHandling() const { return nullHandling_; }
    void SetNullHandling(TqpOrderByNullHandling handling);

protected:
    void Interpret(const TokenPtr& token) override;
    // After id NULLS the element cannot end until FIRST or LAST has come.
    bool IsWhole() const override { return TqpSecondaryFieldReference::IsWhole() && !AwaitsNullsPlace(); }
    void CompleteParse() override;
    void ReleaseParseData() override;

private:
    bool AwaitsNullsPlace() const { return nullsWords_ && nullHandling_ == onhNotSpecified; }
    void ReadNullsPlace(const TokenPtr& token);
    void OpenNullsWindow();

    TokenBookmark descriptor_;
    std::unique_ptr<TqpSQLTokenList> nullsWords_;  // " NULLS LAST", or a placeholder
    TqpOrderByNullHandling nullHandling_ = onhNotSpecified;
};

// A list behind a keyword and BY. Its text is read without the two, and set with or without them.
template <typename Part>
class ByList : public PartList<Part> {
public:
    using PartList<Part>::PartList;

    QString AsString() const override { return WithoutKeywords(this->ListTokens(), 2); }
    void SetAsString(const QString& text) override {
        PartList<Part>::SetAsString(WithKeywords(text, Keyword() + " BY"));
    }
    // A lone ORDER or GROUP cannot end the list; with neither word or with both, the base list
    // decides.
    bool CanParseEnd() const override { return keywordsRead_ != 1 && PartList<Part>::CanParseEnd(); }

protected:
    // The word before BY. It is matched against the text, written by SetAsString and named in the
    // errors.
    virtual QString Keyword() const = 0;
    // Without this a second parse would start with the count at 2, and Intercepts would let ORDER
    // through as part of an element.
    void InitializeListParse() override { keywordsRead_ = 0; }

    // True keeps the token away from the elements. In ORDER BY id, ORDER raises the count to 1,
    // the space is claimed, BY raises it to 2, and from the next space on everything is let
    // through.
    bool Intercepts(const TqpSQLTokenObj& token) override {
        if (keywordsRead_ == 2) return false;
        if (token.IsFiller()) return true;
        if (keywordsRead_ == 0 && !token.TokenSymbolIs(Keyword()))
            throw EqpSQLParserException(QString(R"("%1 BY": First symbol is not "%1")").arg(Keyword()));
        if (keywordsRead_ == 1 && !token.TokenSymbolIs("BY"))
            throw EqpSQLParserException(QString(R"("%1 BY": "%1" not followed by "BY")").arg(Keyword()));
        ++keywordsRead_;
        return true;
    }

private:
    int keywordsRead_ = 0;
};

// Its elements also read ASC, DESC and NULLS, while those of the GROUP BY list are a bare
// reference.
class TqpSQLOrderByList : public ByList<TqpSQLOrderByReference> {
public:
    using ByList::ByList;

protected:
    QString Keyword() const override { return "ORDER"; }
};

class TqpSQLGroupByList : public ByList<TqpSQLGroupByReference> {
public:
    using ByList::ByList;

protected:
    QString Keyword() const override { return "GROUP"; }
};

}  // namespace zolmar::vexora
