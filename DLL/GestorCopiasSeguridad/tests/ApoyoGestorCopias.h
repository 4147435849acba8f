#pragma once
// Fixture of the backup and restore runs: a work folder with a working database built from the
// template's scripts and a few rows, a folder for the backups, a private temporary folder, the
// dialogs answered as a user would (the name typed, the file clicked), the contents report
// accepted or cancelled, and the bytes of a backup file taken apart to craft damaged ones.
#include "ApoyoCopias.h"
#include "ClsConversionBD.h"
#include "F_ELEGIR.h"
#include "F_GUARDAR.h"
#include "TestSupport.h"
#include "clsGestorCopiaSeguridad.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace ApoyoGestorCopias {

using namespace ApoyoCopias;
using Plataforma::RespuestaDialogo;
using ZJ05_GESCS::clsGestorCopiaSeguridad;

// The persons, the submitter, three withholders (one without recipients), their recipients, a
// saved certificate and an import mark.
inline const char* const DATOS = R"sql(
INSERT INTO PERSONAS (NIF, NOMBRE, VIA, NUMERO, CP) VALUES
  ('11111111H', 'ARRIBA S.A.', 'Kale Nagusia', 3, '48001'), ('22222222J', 'Zubia', NULL, NULL, NULL),
  ('33333333P', 'Álava', NULL, NULL, NULL), ('44444444A', 'Presentadora', NULL, NULL, NULL),
  ('55555555K', 'Perceptor uno', NULL, NULL, NULL), ('66666666Q', 'Perceptor dos', NULL, NULL, NULL);
INSERT INTO RETENEDOR (NIF) VALUES ('22222222J'), ('11111111H'), ('33333333P');
INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TEL_CONTACTO, TIPO_CONTACTO)
  VALUES ('PRESENTADOR', '44444444A', 'Ana', '944000000', 'T');
INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, IMP_PERC_INT, VAL_PERC_ESP, RETEN_PRACT) VALUES
  ('11111111H', '55555555K', '0', 1, 'A', 1000.5, NULL, 150),
  ('11111111H', '66666666Q', '0', 2, 'A', 234, 0.5, 35.1),
  ('22222222J', '55555555K', '0', 3, 'B', 999.9, NULL, NULL);
INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, MK4R_RI_1) VALUES
  ('11111111H', '55555555K', '0', 2005, 1000.5);
INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('22222222J');
)sql";

// Every entry under the folder (hidden ones too), as paths relative to it, sorted.
inline QStringList Arbol(const QString& strCarpeta) {
    QStringList r;
    QDirIterator it(strCarpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(strCarpeta).relativeFilePath(it.next());
    r.sort();
    return r;
}

// The rows of each table are the same in both databases, in any order, and there are some.
inline void MismasFilas(const QString& strA, const QString& strB, const QStringList& tablas) {
    for (const QString& t : tablas) {
        const QString q = QStringLiteral("SELECT * FROM %1;").arg(t);
        QStringList a = Sqlite3(strA, q).split('\n'), b = Sqlite3(strB, q).split('\n');
        a.sort();
        b.sort();
        EXPECT_EQ(a, b) << t.toStdString();
        EXPECT_GT(a.size(), 1) << t.toStdString();
    }
}

inline QByteArray Sha256(const QString& strFichero) {
    return QCryptographicHash::hash(ZJTest::LeerBytes(strFichero), QCryptographicHash::Sha256).toHex();
}

// A backup file taken apart: line 1, the entry lines and the bodies, put together again at will.
struct Partes {
    QByteArray linea1;
    QList<QByteArray> entradas;
    QByteArray cuerpos;

    static Partes De(const QByteArray& b) {
        Partes p;
        p.linea1 = b.left(120);
        const int n = p.linea1.mid(112, 6).trimmed().toInt();
        for (int i = 0; i < n; ++i)
            p.entradas << b.mid(120 + 65 * i, 65);
        p.cuerpos = b.mid(120 + 65 * n);
        return p;
    }
    // A field set to a text, left-aligned and blank-filled to its width.
    static void Campo(QByteArray& linea, int desde, int ancho, const QByteArray& valor) {
        linea.replace(desde, ancho, valor.leftJustified(ancho, ' ', true));
    }
    QByteArray Juntar() const {
        QByteArray b = linea1;
        for (const QByteArray& e : entradas)
            b += e;
        return b + cuerpos;
    }
    // The count and the length fields made true again for the entry lines there are.
    void Recontar() {
        Campo(linea1, 112, 6, QByteArray::number(entradas.size()));
        Campo(linea1, 0, 10, QByteArray::number(120 + 65 * entradas.size()));
    }
};

class PruebaCopias : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_dir = BasesDeDatos(); }
    static void TearDownTestSuite() { s_dir.reset(); }
    static QString Plantilla() { return s_dir->filePath("PAZ83W05.MDB"); }
    static QString Definiciones() { return s_dir->filePath("PAZ83R05.MDB"); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strTrabajo = dir.filePath("trabajo");
        strCopias = dir.filePath("copias");
        strTemporal = dir.filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(strTrabajo) && QDir().mkpath(strCopias) && QDir().mkpath(strTemporal));
        m_tmpdir = std::make_unique<ZJTest::Entorno>("TMPDIR", QFile::encodeName(strTemporal));
        strBD = strTrabajo + "/PAZ83W05.MDB";
        NuevaBD(strBD, U(DATOS));
    }
    void TearDown() override { m_tmpdir.reset(); }

    // A working database from the template with the rows given.
    static void NuevaBD(const QString& strRuta, const QString& strDatos) {
        QFile::remove(strRuta);
        ASSERT_TRUE(QFile::copy(Plantilla(), strRuta));
        QFile::setPermissions(strRuta, QFile::ReadOwner | QFile::WriteOwner);
        if (!strDatos.isEmpty()) Sqlite3(strRuta, strDatos);
    }

    // A manager set up as the main program sets it for both runs.
    std::unique_ptr<clsGestorCopiaSeguridad> Gestor() const {
        auto cs = std::make_unique<clsGestorCopiaSeguridad>();
        cs->strIdioma = "C";
        cs->strClave = "COP_Z83_2005";
        cs->strModelo = "Z83";
        cs->intEjercicio = 2005;
        cs->strCarpetaTrabajo = strTrabajo;
        cs->strCarpetaSeleccionArchivos = strCopias;
        cs->strBDLectura = Definiciones();
        cs->strFIni = dir.filePath("PAZ83_2005.INI");
        cs->colConsultas->booAgregar(Plataforma::Variante(QStringLiteral("RESUMEN_DECLARANTES")));
        cs->colConsultas->booAgregar(Plataforma::Variante(QStringLiteral("RESUMEN_PRESENTADOR")));
        cs->fnAhora = [] { return QDateTime(QDate(2005, 3, 7), QTime(9, 5, 3)); };
        cs->booAgregarFichero("", "PAZ83W05.MDB");
        for (const char* t :
             {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "MK4R", "MARCAS_IMPORTACION"})
            cs->objConversorBD->booAgregarTabla(t, true);
        cs->objConversorBD->booAgregarTabla("T_DESTINOS", false);
        cs->objConversorBD->booAgregarTabla("T_VERSION", false);
        return cs;
    }

    // The save dialog answered with the name typed into its box (accept), or cancelled.
    void ResponderGuardar(const QString& strNombre, bool booAceptar = true) {
        ventanas.Agregar("F_GUARDAR", [strNombre, booAceptar](QDialog& d) {
            auto* txt = d.findChild<QLineEdit*>("txtArchivo");
            txt->selectAll();
            QTest::keyClick(txt, Qt::Key_Delete);
            QTest::keyClicks(txt, strNombre);
            Control<QPushButton>(&d, "cmd", booAceptar ? 0 : 1)->click();
        });
    }
    // The open dialog answered by a click on the file of that name in its list (accept).
    void ResponderElegir(const QString& strNombre, bool booAceptar = true) {
        ventanas.Agregar("F_ELEGIR", [strNombre, booAceptar](QDialog& d) {
            if (booAceptar) {
                auto* lista = d.findChild<QListWidget*>("Archivo");
                const auto items = lista->findItems(strNombre, Qt::MatchExactly);
                if (items.isEmpty()) {
                    ADD_FAILURE() << "no file " << strNombre.toStdString() << " in the list";
                } else {
                    lista->scrollToItem(items.first());
                    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                      lista->visualItemRect(items.first()).center());
                }
            }
            Control<QPushButton>(&d, "cmd", booAceptar ? 0 : 1)->click();
        });
    }

    // A backup of the working database into the folder of backups under that name; its path.
    QString Salvar(const QString& strNombre = QStringLiteral("copia")) {
        auto cs = Gestor();
        ResponderGuardar(strNombre);
        QString strFichero;
        bool booCancelado = true;
        EXPECT_TRUE(cs->booSalvar(strFichero, booCancelado))
            << ApoyoBD::Titulos(guion.guion()).join(" | ").toStdString();
        EXPECT_FALSE(booCancelado);
        return strFichero;
    }

    // A restore of that backup file, the report accepted (with its confirmation) unless told
    // otherwise. The result, and the cancel flag in booCancelado.
    enum class Informe { Aceptar, Cancelar, NoSeMuestra };
    bool Restaurar(const QString& strFichero, bool& booCancelado, Informe informe = Informe::Aceptar,
                   bool booConversor = true, clsGestorCopiaSeguridad* cs = nullptr) {
        std::unique_ptr<clsGestorCopiaSeguridad> propio;
        if (!cs) {
            propio = Gestor();
            cs = propio.get();
        }
        ResponderElegir(QFileInfo(strFichero).fileName());
        std::unique_ptr<GuionInforme> g;
        if (informe != Informe::NoSeMuestra)
            g = std::make_unique<GuionInforme>([this, informe](ZJ05_GESCS::F_INFORME_CS& f) {
                const bool booAceptar = informe == Informe::Aceptar;
                if (booAceptar) guion->EncolarRespuesta(RespuestaDialogo::Si);
                Control<QPushButton>(&f, "Cmd", booAceptar ? 0 : 1)->click();
            });
        booCancelado = false;
        return cs->booRestaurar(booCancelado, booConversor);
    }
    // The tree of the test's folders without the lock sidecars, which every open of a database
    // leaves (they hold no data and are never removed), and without the settings file, where the
    // contents report keeps its column widths.
    QStringList ArbolSinCandados() const {
        QStringList r;
        for (const QString& s : Arbol(dir.path()))
            if (!s.endsWith(".lck") && s != "PAZ83_2005.INI") r << s;
        return r;
    }

    QStringList Titulos() { return ApoyoBD::Titulos(guion.guion()); }
    QStringList Textos() {
        QStringList r;
        for (const auto& c : guion->cajas)
            r << c.strTexto;
        return r;
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    QTemporaryDir dir;
    QString strTrabajo, strCopias, strTemporal, strBD;
    Plataforma::GuionDialogosActivo guion;
    ZJTest::GuionVentanas ventanas;

private:
    std::unique_ptr<ZJTest::Entorno> m_tmpdir;
};

inline std::unique_ptr<QTemporaryDir> PruebaCopias::s_dir;

} // namespace ApoyoGestorCopias
