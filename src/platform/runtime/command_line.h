// A program's "--name value" options. No error repeats a value, which might hold a password.
#pragma once

#include <QCommandLineParser>

namespace zolmar {

class CommandLine {
public:
    // `arguments` begin with the program. Anything but the named options and --help is an Error.
    CommandLine(const QStringList& arguments, const QStringList& names);

    bool AsksForHelp() const { return parser_.isSet("help"); }
    bool Has(const QString& name) const { return parser_.isSet(name); }
    QString Value(const QString& name) const { return parser_.value(name); }
    // An Error when it is missing or empty.
    QString Required(const QString& name) const;
    // An Error unless it is a whole number in that range.
    int Number(const QString& name, int least, int most) const;

private:
    QCommandLineParser parser_;
};

QStringList ArgumentsOf(int count, char** values);

}  // namespace zolmar
