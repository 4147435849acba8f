// The error tree of a 100,000-recipient run: one withholder, its recipients group and one group
// per recipient, 50 of them with errors. Filled, pruned (99,950 empty groups unlinked one by one)
// and shown in the error window; beside it, the floor: the same inserts and unlinks on a hash
// index over a vector of plain structs. Then 10,000 against 100,000 groups, and the window's load
// over the unpruned tree, which lays out its first 1000 groups only.
#include "Banco.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "F_ARBOL_ERRORES.h"
#include "MotorBD.h"
#include "clsArbolErrores.h"
#include "clsGesMSG.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

using namespace ZJ05_GESPRE;

namespace {

constexpr int intCON_ERRORES = 50;

QString Clave(int i) {
    return QStringLiteral("K_") + QString::number(i);
}

void Llenar(clsArbolErrores& a, int n) {
    a.Inicializar();
    a.AgregarGrupo(QStringLiteral("Retenedor: EMPRESA DE PRUEBA"), Clave(1), QString(), true,
                   QStringLiteral("INFORMATIVO"));
    a.AgregarGrupo(QStringLiteral("Perceptores"), Clave(2), Clave(1), true, QStringLiteral("GRUPO"));
    const int intPaso = std::max(1, n / intCON_ERRORES);
    for (int i = 0; i < n; ++i) {
        const QString k = Clave(i + 3);
        a.AgregarGrupo(QStringLiteral("Perceptor: PERSONA ") + QString::number(i), k, Clave(2), true,
                       QStringLiteral("INFORMATIVO"));
        if (i % intPaso == 0) {
            Plataforma::Coleccion errores;
            for (const char* m : {"El NIF no es correcto", "Falta la clave de percepción"}) {
                auto e = Plataforma::Coleccion::Nueva();
                e->booAgregar(Plataforma::Variante(QString::fromLatin1(m)));
                e->booAgregar(Plataforma::Variante(QStringLiteral("NIF")));
                e->booAgregar(Plataforma::Variante(QStringLiteral("12345678Z")));
                errores.booAgregar(Plataforma::Variante(e));
            }
            a.AgregarColeccionErrores(k, errores);
        }
    }
}

// The floor: plain structs in a vector, a hash index by key, a child list per struct; the same
// inserts, the same three passes of unlinks.
struct GrupoPlano {
    std::string strClave;
    std::string strPadre;
    std::string strTexto;
    int intErrores = 0;
    int intHijos = 0;
    bool booVivo = true;
};

double dblSuelo(int n) {
    return Banco::dblMejorDe(3, [n] {
        std::vector<GrupoPlano> grupos;
        std::unordered_map<std::string, size_t> indice;
        grupos.reserve(static_cast<size_t>(n) + 2);
        auto agregar = [&](const std::string& k, const std::string& p, const std::string& t) {
            if (indice.count(k)) return;
            indice.emplace(k, grupos.size());
            grupos.push_back({k, p, t});
            if (!p.empty()) ++grupos[indice.at(p)].intHijos;
        };
        agregar("K_1", "", "Retenedor");
        agregar("K_2", "K_1", "Perceptores");
        const int intPaso = std::max(1, n / intCON_ERRORES);
        for (int i = 0; i < n; ++i) {
            const std::string k = "K_" + std::to_string(i + 3);
            agregar(k, "K_2", "Perceptor: PERSONA " + std::to_string(i));
            if (i % intPaso == 0) grupos.back().intErrores = 2;
        }
        while (true) {
            std::vector<size_t> vacios;
            for (size_t i = 0; i < grupos.size(); ++i)
                if (grupos[i].booVivo && grupos[i].intHijos == 0 && grupos[i].intErrores == 0)
                    vacios.push_back(i);
            if (vacios.empty()) break;
            for (size_t i : vacios) {
                if (!grupos[i].strPadre.empty()) --grupos[indice.at(grupos[i].strPadre)].intHijos;
                grupos[i].booVivo = false;
                indice.erase(grupos[i].strClave);
            }
        }
    });
}

// Opens the window over the tree and closes it as soon as it is shown.
double dblVentana(clsArbolErrores& a, const clsGesMSG& msg) {
    return Banco::dblSegundos([&] {
        QTimer cierre;
        cierre.setInterval(1);
        QObject::connect(&cierre, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        cierre.start();
        a.MostrarVentana(msg, false);
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(5);
    Plataforma::GuionDialogosActivo guion;

    QTemporaryDir dir;
    const QString strRuta = dir.filePath(QStringLiteral("R.MDB"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("banco"));
        db.setDatabaseName(strRuta);
        QSqlQuery q(db);
        if (!db.open() ||
            !q.exec(QStringLiteral(
                "CREATE TABLE PRESENTACION_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT)")) ||
            !q.exec(QStringLiteral(
                "INSERT INTO PRESENTACION_MENSAJES VALUES ('M_CANCELAR', 'Cancelar', 'Utzi'), "
                "('M_ESPERE', 'Espere', 'Itxaron'), ('M_GENERANDO_INFORME', 'Generando', "
                "'Sortzen'), ('M_LISTA_ERRORES', 'Lista de errores', 'Akatsen zerrenda'), "
                "('M_CARGA_ERRORES', 'Cargando', 'Kargatzen'), ('M_SALIR', 'Salir', 'Irten')"))) {
            std::fprintf(stderr, "no se pudo crear la tabla de mensajes\n");
            return 1;
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("banco"));
    clsGesMSG msg;
    {
        ZJ05_GESBAS::MotorBD motor;
        ZJ05_GESBAS::ErrorBD error;
        auto dtb = motor.AbrirBaseDatos(strRuta, false, true, error);
        msg.strTabla(QStringLiteral("PRESENTACION_MENSAJES"));
        if (!dtb || !msg.booCargar(*dtb)) {
            std::fprintf(stderr, "no se pudieron cargar los mensajes\n");
            return 1;
        }
    }

    auto LlenarYPodar = [&msg](int n) {
        return Banco::dblMejorDe(3, [&msg, n] {
            clsArbolErrores a;
            Llenar(a, n);
            a.EliminarNodosVacios(msg);
            if (a.colErrores()->Count() != intCON_ERRORES + 2) std::fprintf(stderr, "poda incorrecta\n");
        });
    };

    const double dblSuelo10 = dblSuelo(10000);
    const double dblSuelo100 = dblSuelo(100000);
    const double dblArbol10 = LlenarYPodar(10000);
    const double dblArbol100 = LlenarYPodar(100000);
    Banco::Fila("arbol errores: llenar y podar", "10000 grupos", dblArbol10, dblSuelo10, 20.0);
    Banco::Fila("arbol errores: llenar y podar", "100000 grupos", dblArbol100, dblSuelo100, 20.0);
    // Growth: ten times the groups, at most about twenty times the time.
    Banco::Fila("arbol errores: crecimiento x10", "10000->100000", dblArbol100, dblArbol10, 20.0);

    // The window lays out its first 1000 groups only: over 100,002 groups it costs what it does
    // over 1000 (the floor), and over the 52 left by the pruning less.
    clsArbolErrores mil;
    Llenar(mil, 998);
    const double dblMil = dblVentana(mil, msg);
    clsArbolErrores a;
    Llenar(a, 100000);
    const double dblSinPodar = dblVentana(a, msg);
    a.EliminarNodosVacios(msg);
    const double dblPodado = dblVentana(a, msg);
    Banco::Fila("arbol errores: abrir ventana sin podar", "100002 grupos", dblSinPodar, dblMil, 2.0);
    Banco::Fila("arbol errores: abrir ventana podada", "52 grupos", dblPodado, dblMil, 2.0);
    return 0;
}
