/*
 * Gives each test its own copy of a definitions database and a window with a real grid, so that
 * the list controller runs against real managers and not doubles. The base file is built once per
 * program and copied in SetUp. A test then calls Cargar or CargarTres, which insert the rows and
 * load the managers, and after that Inicializar, which ties the controller to the window. The
 * remaining helpers read back what the grid, the dialogs and the dependent buttons show.
 */
#pragma once
// The grid controller's tests: the system's definitions database with a list object, its
// one-table mapping, its grid interface and an amount format added, a table of rows, and a list
// window; the real object manager, SQL manager and screen manager loaded from it.
#include "BDPrueba.h"
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "Impresion.h"
#include "clsControladorGrid.h"
#include "clsGestorConexSQL.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"
#include "clsgestorObjetos.h"
#include "ctrlGridFlex.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace ApoyoGrid {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using ZJ05_GESPAN::clsControladorGrid;
using ZJ05_GESPAN::ctrlGridFlex;

// Both names are repeated as literals in the statements of FilasDefinicion, the object's name also
// as the screen's; changing one here means changing it there.
inline const QString kObjeto = QStringLiteral("PERCEPTOR_LISTA");
inline const QString kConexion = QStringLiteral("LISTA_PERCEPTORES");

inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The list object, its one-table mapping (columns named in the properties' order, the order in
// which the mapping is read), its grid interface (one binding per property, the grid's cells in
// the same order) and an amount format.
inline QStringList FilasDefinicion() {
    // The statements run in this order. The seven properties are in step across them: ORDEN counts
    // from 1 and INDICE from 0, so IMPORTE is property 4, column C4_IMPORTE and grid cell 3. A new
    // property needs its row in each of the three mappings, its column in the table and its value
    // in strInsertar.
    return {
        U("INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, "
          "TAG, "
          "CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, "
          "ADMITE_NEG, "
          "CONTADOR_ALTERNATIVO, MODALIDAD) VALUES "
          "('PERCEPTOR_LISTA', 1, 'NIF', 'NIF del perceptor', 'Hartzailearen IFZ', 'STR', '', '', 9, '', 0, "
          "NULL, "
          "'', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),"
          "('PERCEPTOR_LISTA', 2, 'NOMBRE', 'Apellidos y nombre', 'Abizenak eta izena', 'STR', '', '', 20, "
          "'', 0, "
          "NULL, '', 'TEXTO', NULL, '', 20, '', 20, '', 0, ''),"
          "('PERCEPTOR_LISTA', 3, 'CLAVE', 'Clave de percepción', 'Hartzearen gakoa', 'STR', '', '', 1, '', "
          "0, "
          "NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),"
          "('PERCEPTOR_LISTA', 4, 'IMPORTE', 'Importe íntegro', 'Osoko zenbatekoa', 'CUR', '', '0', 10, '', "
          "0, "
          "NULL, '', 'IMPORTE', 2, '', 10, '', 10, 'S', 0, ''),"
          "('PERCEPTOR_LISTA', 5, 'RETENCION', 'Retenciones', 'Atxikipenak', 'CUR', '', '0', 10, '', 0, "
          "NULL, '', "
          "'IMPORTE', 2, '', 10, '', 10, 'S', 0, ''),"
          "('PERCEPTOR_LISTA', 6, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', '', '0', 4, '', 0, NULL, '', "
          "'ENTERO', NULL, '', 4, '', 4, '', 0, ''),"
          "('PERCEPTOR_LISTA', 7, 'CODIGO', 'Código', 'Kodea', 'LNG', '', '0', 5, '', 0, NULL, '', 'ENTERO', "
          "NULL, '', 5, '', 5, '', 0, '')"),
        "INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES "
        "('LISTA_PERCEPTORES', 'PERCEPTORES_LISTA', 'C1_NIF', 'S', 'PERCEPTOR_LISTA', 'NIF', 'TXT'),"
        "('LISTA_PERCEPTORES', 'PERCEPTORES_LISTA', 'C2_NOMBRE', '', 'PERCEPTOR_LISTA', 'NOMBRE', 'TXT'),"
        "('LISTA_PERCEPTORES', 'PERCEPTORES_LISTA', 'C3_CLAVE', '', 'PERCEPTOR_LISTA', 'CLAVE', 'TXT'),"
        "('LISTA_PERCEPTORES', 'PERCEPTORES_LISTA', 'C4_IMPORTE', '', 'PERCEPTOR_LISTA', 'IMPORTE', 'NUM'),"
        "('LISTA_PERCEPTORES', 'PERCEPTORES_LISTA', 'C5_RETENCION', '', 'PERCEPTOR_LISTA', 'RETENCION', "
        "'NUM'),"
        "('LISTA_PERCEPTORES', 'PERCEPTORES_LISTA', 'C6_EJERCICIO', '', 'PERCEPTOR_LISTA', 'EJERCICIO', "
        "'NUM'),"
        "('LISTA_PERCEPTORES', 'PERCEPTORES_LISTA', 'C7_CODIGO', '', 'PERCEPTOR_LISTA', 'CODIGO', 'NUM')",
        "INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, "
        "DECIMALES, MOSTRAR_CERO, CUALQUIER_CARACTER) VALUES ('IMP_LISTA_PRUEBA', 'IMPORTE', 'S', 'S', 0, 2, "
        "'S', "
        "'S')",
        "INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, "
        "ALINEACION) "
        "VALUES "
        "('PERCEPTOR_LISTA', 'PERCEPTOR_LISTA', 'NIF', 'grdLista', 0, 'TEXTBOX', '', ''),"
        "('PERCEPTOR_LISTA', 'PERCEPTOR_LISTA', 'NOMBRE', 'grdLista', 1, 'TEXTBOX', '', ''),"
        "('PERCEPTOR_LISTA', 'PERCEPTOR_LISTA', 'CLAVE', 'grdLista', 2, 'TEXTBOX', '', ''),"
        "('PERCEPTOR_LISTA', 'PERCEPTOR_LISTA', 'IMPORTE', 'grdLista', 3, 'TEXTBOX', 'IMP_LISTA_PRUEBA', ''),"
        "('PERCEPTOR_LISTA', 'PERCEPTOR_LISTA', 'RETENCION', 'grdLista', 4, 'TEXTBOX', 'IMP_LISTA_PRUEBA', "
        "''),"
        "('PERCEPTOR_LISTA', 'PERCEPTOR_LISTA', 'EJERCICIO', 'grdLista', 5, 'TEXTBOX', '', ''),"
        "('PERCEPTOR_LISTA', 'PERCEPTOR_LISTA', 'CODIGO', 'grdLista', 6, 'TEXTBOX', '', '')",
        "CREATE TABLE PERCEPTORES_LISTA (C1_NIF TEXT PRIMARY KEY, C2_NOMBRE TEXT, C3_CLAVE TEXT, C4_IMPORTE "
        "REAL, "
        "C5_RETENCION REAL, C6_EJERCICIO INTEGER, C7_CODIGO INTEGER)",
    };
}

// Amounts are kept as text so that they reach the SQL statement exactly as written, without
// passing through a floating-point conversion.
struct Perceptor {
    const char* nif;
    const char* nombre;
    const char* clave;
    const char* importe;
    const char* retencion;
    int ejercicio;
    int codigo;
};

// No column names are given, so the values must follow the order of the CREATE TABLE above. The
// texts go between quotes as they stand and so must hold no apostrophe. The five strings are
// replaced in one pass; each later arg then takes the lowest marker left, %6 and then %7.
inline QString strInsertar(const Perceptor& p) {
    return QStringLiteral("INSERT INTO PERCEPTORES_LISTA VALUES ('%1', '%2', '%3', %4, %5, %6, %7)")
        .arg(U(p.nif), U(p.nombre), U(p.clave), U(p.importe), U(p.retencion))
        .arg(p.ejercicio)
        .arg(p.codigo);
}

// The amounts cover nine integer digits, a whole number, a zero and values below one. CLAVE,
// EJERCICIO and CODIGO each repeat a value in two of the rows, while the NIF must differ because
// it is the primary key.
inline const Perceptor kTres[] = {
    {"11111111H", "ARANA LOPEZ, IKER", "A", "123456789.5", "185.18", 2005, 7},
    {"22222222J", "BILBAO URIA, ANE", "B", "1000", "0", 2005, 12},
    {"33333333P", "CORTA ETXEBERRIA, J.", "A", "0.5", "0.08", 2004, 12},
};

// The definitions database, built once for the whole test program.
inline const QString& BaseDefiniciones() {
    // Static, so the folder lasts until the program ends and is removed then. Tests copy the file
    // and leave this one as it was built.
    static QTemporaryDir dir;
    static QString ruta;
    if (ruta.isEmpty()) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one.
        EXPECT_TRUE(dir.isValid());
        const QString r = dir.filePath("PAZ83R05.MDB");
        PruebaDefiniciones::Construir(r);
        PruebaBD::Ejecutar(r, FilasDefinicion());
        // Set last: a path that is not empty means the file is complete, with the list's
        // definitions added.
        ruta = r;
    }
    return ruta;
}

// A list window: the grid and the controls that only make sense while it holds rows.
class VentanaLista : public QWidget {
public:
    // The window owns its controls as their Qt parent; these pointers are only for the tests to
    // reach them and must not be deleted.
    ctrlGridFlex* grdLista;
    QPushButton* cmdModificar;
    QPushButton* cmd[2];
    VentanaLista() {
        setObjectName("F_LISTA_PERCEPTORES");
        auto* l = new QVBoxLayout(this);
        grdLista = new ctrlGridFlex(this);
        grdLista->setObjectName("grdLista");
        l->addWidget(grdLista);
        cmdModificar = new QPushButton("Modificar", this);
        cmdModificar->setObjectName("cmdModificar");
        l->addWidget(cmdModificar);
        for (int i = 0; i < 2; ++i) {
            cmd[i] = new QPushButton(this);
            // Both buttons bear the same object name and are told apart by their Index property, 0
            // or 1, as the elements of a control array are.
            cmd[i]->setObjectName("cmd");
            cmd[i]->setProperty("Index", i);
            l->addWidget(cmd[i]);
        }
    }
};

class ControladorGrid : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the folder with the database copy goes after
    // the objects that work with it.
    QTemporaryDir dir;
    QString bd;
    Plataforma::GuionDialogosActivo guion;
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    std::unique_ptr<ZJ05_GESOBJ::clsOrigenDatosAlmac> origen;
    ZJ05_GESOBJ::clsgestorObjetos objetos;
    ZJ05_GesSQL::clsGestorConexSQL sql;
    ZJ05_GESPAN::clsGestorPantallas gp;
    VentanaLista ventana;
    clsControladorGrid ctl;
    Coleccion orden;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        bd = dir.filePath("PAZ83R05.MDB");
        ASSERT_TRUE(QFile::copy(BaseDefiniciones(), bd));
        orden.booAgregar(Variante("C1_NIF"));
        // The environment belongs to the whole process, so TearDown unsets the variable to keep it
        // from reaching the next test. GoogleTest runs TearDown even when an ASSERT in SetUp has
        // failed.
        qputenv("ZJ_CARPETA_PDF", dir.filePath("PDF").toUtf8());
        ctl.strImpresora = "PDF";
    }
    void TearDown() override {
        qunsetenv("ZJ_CARPETA_PDF");
        almac.CerrarBD();
    }

    // The rows of the list, then the managers loaded from the database.
    void Cargar(const QStringList& filas = {}) {
        if (!filas.isEmpty()) PruebaBD::Ejecutar(bd, filas);
        ASSERT_TRUE(almac.booConectar(bd, false, true));
        origen = std::make_unique<ZJ05_GESOBJ::clsOrigenDatosAlmac>(almac);
        ASSERT_TRUE(objetos.booCargarGestorObjetos(*origen));
        ASSERT_TRUE(sql.booCargarConexiones(*origen));
        ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
        // Loading must not have raised a dialog. The texts of any that appeared are printed, since
        // they usually tell what went wrong.
        ASSERT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
    }
    void CargarTres() {
        QStringList s;
        for (const auto& p : kTres)
            s << strInsertar(p);
        Cargar(s);
    }
    // Call it after Cargar: origen is null until then and is dereferenced here.
    void Inicializar() {
        ctl.Inicializar(gp, sql, *origen, objetos, ventana, kConexion, kObjeto, "C", *ventana.grdLista);
    }
    // One entry per recorded dialog, as title, a bar and the text, in the order they were
    // recorded.
    QStringList Cajas() {
        QStringList r;
        for (const auto& c : guion->cajas)
            r << c.strTitulo + "|" + c.strTexto;
        return r;
    }
    // Reads the stored texts, so hidden columns are included and row 0 gives the headings. A row
    // the grid lacks gives one empty text per column, not an empty list.
    QStringList FilaGrid(int32_t f) const {
        QStringList r;
        for (int32_t c = 0; c < ventana.grdLista->Cols(); ++c)
            r << ventana.grdLista->TextMatrix(f, c);
        return r;
    }
    // Reads the controller's data and not the grid's cells; an element without a record gives an
    // empty text.
    QString strNif(int32_t lngFila) const {
        const auto rec = ctl.Datos.Item(lngFila).colValor();
        return rec ? rec->Item("NIF").strCStr() : QString();
    }
    // True only when both are enabled, so false does not prove that both are disabled.
    bool booDependientesHabilitados() const {
        return ventana.cmdModificar->isEnabled() && ventana.cmd[1]->isEnabled();
    }
    void Dependientes() {
        // The index -1 goes with a control that carries no Index property. Of the two cmd buttons
        // only the one with Index 1 is registered, which is why booDependientesHabilitados leaves
        // cmd[0] out.
        ctl.AddControlDependiente("cmdModificar", -1);
        ctl.AddControlDependiente("cmd", 1);
        ctl.AddControlDependiente("cmdNoExiste", 0); // a control the window lacks is skipped
    }
};

} // namespace ApoyoGrid
