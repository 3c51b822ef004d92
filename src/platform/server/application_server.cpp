/*
 * Answers a client's calls in its own process, over one Database per connection. ProgramLogin
 * opens that database and keeps the account, company and program; calls that need data reach it
 * through Data(), which throws until then. Record queries join a provider's statement with the
 * client's parameters into a text and its values in order, while remote functions are found by
 * name and get the log-in's state in a JobContext. Some methods let failures through as
 * exceptions; those that go through Reporting give 0 or 1 and a message instead.
 */
#include "platform/server/application_server.h"

#include <QRandomGenerator>

#include "platform/runtime/text.h"
#include "platform/server/accounts.h"
#include "platform/server/jobs/jobs.h"
#include "platform/server/providers.h"
#include "platform/server/row_changes.h"
#include "platform/server/schema.h"

namespace zolmar {
namespace {

const QHash<QString, VariantArray (*)(const JobContext&, const VariantArray&)> kRemoteFunctions{
    {"EnviarDesprendibles", EnviarDesprendibles},   {"DescargarLog", DescargarLog},
    {"EntregasSinConfirmar", EntregasSinConfirmar}, {"ReenviarSinConfirmar", ReenviarSinConfirmar},
    {"GenerarReporteSS", GenerarReporteSS},
};

// For the methods that report a failure through their result.
template <typename Work>
int Reporting(QString& error, Work work) {
    // The message is cleared first, so that one from an earlier call can't be taken for this
    // one's.
    try {
        error.clear();
        work();
        return 0;
    } catch (const std::exception& failure) {
        error = MessageOf(failure);
        return 1;
    }
}

class Server final : public AppServer {
public:
    Server(SuitePaths paths, const Clock& clock) : paths_(std::move(paths)), clock_(clock) {}

    std::shared_ptr<const RowSet> GetRecords(const QString& provider, const QString& statement,
                                             const ParamList& params) override {
        const auto [text, values] = QuestionOf({provider, statement, params});
        return Data().Query(text, values);
    }

    std::vector<bool> Foresee(const std::vector<LookUp>& lookUps) noexcept override try {
        if (!Data().Foresees()) return {};
        std::vector<Database::Question> questions;
        questions.reserve(lookUps.size());
        // The look-ups share a few statements, and their texts.
        QHash<const QChar*, QStringList> parameters;
        for (const LookUp& lookUp : lookUps) {
            QString text = ProviderStatement(lookUp.provider, lookUp.statement);
            // Looked up by the address of the characters, which spares hashing a long text for
            // each look-up. This holds because every text is moved into `questions`, which keeps
            // its characters alive: a freed address could come back with another statement.
            auto names = parameters.find(text.constData());
            if (names == parameters.end())
                names = parameters.insert(text.constData(), Data().ParametersOf(text));
            questions.push_back({std::move(text), ValuesOf(*names, lookUp.params)});
        }
        return Data().Foresee(questions);
    } catch (const std::exception&) {
        // What is not foreseen is asked when it comes.
        return {};
    }

    std::vector<ColumnValue> ApplyUpdate(const RowChange& change) override {
        return ApplyRowChange(Data(), change);
    }
    void StartTransaction(TransactionKind kind) override { Data().Begin(kind); }
    void Commit() override { Data().Commit(); }
    // Goes past Data(), whose exception would end the process here. It needs a transaction that
    // has begun, and so a log-in.
    void Rollback() noexcept override { database_->Rollback(); }
    void BeginSnapshot() override { Data().BeginSnapshot(); }
    void EndSnapshot() noexcept override { database_->EndSnapshot(); }

    // There is no bridge to set up: every protocol reaches this same server.
    void Set_Appserver(const QString&, const QString&) override {}

    int ProgramLogin(const VariantArray& login, VariantArray& out, QString& error) override {
        return Reporting(error, [&] {
            if (database_) throw Error("La conexión ya inició sesión");
            // Of the nine values, 0 is the database, 1 the user, 2 the password, 4 the company and
            // 5 the program. The others are not read.
            if (login.size() != 9) throw Error("El inicio de sesión necesita 9 valores");
            // Kept in a local until the end: if the user is refused, database_ stays null, the
            // connection still counts as not logged in, and the client may try again.
            auto database = std::make_unique<Database>(login[0].AsString());
            account_ =
                Authenticate(*database, login[1].AsString(), login[2].AsString(), login[4].AsInteger());
            company_ = login[4].AsInteger();
            program_ = login[5].AsString();
            try {
                AddWhatIsMissing(*database);
            } catch (const Error&) {
                // A user who may not make tables still works; what needs the table says it is missing.
            }
            database_ = std::move(database);
            // The upper bound is excluded, so the number is positive and never 0.
            const int session = QRandomGenerator::system()->bounded(1, std::numeric_limits<int>::max());
            out = {account_.code, account_.type, session, account_.audits, account_.mayDeleteSelection};
        });
    }

    int EjecutarSQL(const VariantArray& in, VariantArray& out, QString& error) override {
        return Reporting(error, [&] {
            Database& database = Data();
            if (in.empty()) throw Error("Falta la sentencia");
            database.Atomically([&] {
                // The first value is the statement and the rest are its parameters, in the order
                // of the text. A failure undoes the change before Reporting turns it into a
                // message.
                out = {database.Execute(in[0].AsString(), {in.begin() + 1, in.end()})};
            });
        });
    }

    DateTime BuscarFechaServidor() override {
        // Called only for its exception before the log-in; the time comes from the clock, not from
        // the database.
        Data();
        return clock_.Now();
    }

    // The connection has logged in already, so the credentials are neither needed nor passed on.
    // A program that is not known has an empty line.
    void BuscarPathProgramaArreglo(const VariantArray& programs, const QString&, const QString&,
                                   const QString&, VariantArray& answer) override {
        QStringList names, lines;
        // Each value may itself list several names: "A,B" and "C" give three names, and three
        // lines in the same order.
        for (const Variant& listed : programs) names << FromCommaText(listed.AsString());
        for (const QString& name : names) {
            const Answer row(Data().Query(
                "SELECT rut_prog FROM gn_progr WHERE UPPER(cod_prog) = UPPER(:programa)", {name}));
            lines << paths_.Resolve(row.Text(u"rut_prog"));
        }
        answer = {"", ToCommaText(lines)};
    }

    int Generic(const VariantArray& in, VariantArray& out) override {
        VariantArray names;
        QString error;
        const int result = Reporting(error, [&] {
            Database& database = Data();
            if (in.size() != 2 || in[0] != "CamposTabla") throw Error("El servidor no tiene esa función");
            // The condition is never true, so the answer has the table's columns and no rows. A
            // table name can't be a parameter, hence CheckedName before it becomes part of the
            // text.
            const auto rows =
                database.Query("SELECT * FROM " + CheckedName(in[1].AsString()) + " WHERE 1 = 0");
            for (const Column& column : rows->columns) names.emplace_back(column.Name().toUpper());
        });
        // Set outside Reporting, so that the caller gets the message here on failure too, with no
        // names.
        out = {error, names};
        return result;
    }

    int ExecRemoteFunction(const QString& name, const VariantArray& in, VariantArray& out,
                           QString& error) override {
        return Reporting(error, [&] {
            Data();
            // Must come before the look-up below, which for an unknown name would give a null
            // function pointer.
            if (!kRemoteFunctions.contains(name)) throw Error("El servidor no tiene la función " + name);
            try {
                out = kRemoteFunctions[name]({*this, paths_, clock_, company_, account_.code, program_}, in);
            } catch (const FailureWithOutput& failure) {
                // What the job had to say is handed over before the failure goes on to Reporting,
                // which sets the message and the result 1.
                out = failure.output;
                throw;
            }
        });
    }

private:
    Database::Question QuestionOf(const LookUp& lookUp) {
        QString text = ProviderStatement(lookUp.provider, lookUp.statement);
        VariantArray values = ValuesOf(Data().ParametersOf(text), lookUp.params);
        return {std::move(text), std::move(values)};
    }

    // One value for each place in the text: a name that stands twice is looked up twice and fills
    // two places.
    VariantArray ValuesOf(const QStringList& names, const ParamList& params) const {
        VariantArray values;
        values.reserve(names.size());
        for (const QString& name : names) values.push_back(ValueOf(name, params));
        return values;
    }

    Database& Data() const {
        if (!database_) throw Error("No se ha iniciado sesión en el servidor");
        return *database_;
    }

    Variant ValueOf(const QString& name, const ParamList& params) const {
        // Taken from the log-in even if the client sends a parameter of that name, so a client
        // can't ask as another user.
        if (name == kSessionUserParameter) return account_.code;
        const Param* param = params.Find(name);
        if (!param) throw Error("La consulta no recibió el parámetro " + name);
        // A number keeps its own width: one too large for its column simply matches no row.
        if (!IsNumeric(param->type)) return ConvertTo(param->type, param->value);
        // A number sent as text becomes a Float whatever numeric type was declared: "12.5"
        // declared as a whole number is asked as 12.5, not cut to 12.
        return param->value.IsText() ? ConvertTo(FieldType::Float, param->value) : param->value;
    }

    SuitePaths paths_;
    const Clock& clock_;
    // Null until a log-in succeeds; this is what tells whether the connection is logged in.
    std::unique_ptr<Database> database_;
    Account account_;
    int company_ = 0;
    QString program_;
};

}  // namespace

ServerFactory LocalServer(const Environment& environment) {
    // The paths are copied but the clock is only referred to. Each call of the factory gives a new
    // server, not yet logged in.
    return [paths = environment.paths, &clock = environment.clock] {
        return std::make_unique<Server>(paths, clock);
    };
}

}  // namespace zolmar
