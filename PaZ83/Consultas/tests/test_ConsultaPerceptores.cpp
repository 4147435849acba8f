// The recipients query as shipped: its definitions (the 25 criteria boxes of its screen, the result
// columns and their printed widths), its two views of the working database and their coming to
// older databases, and a search on them against sqlite3.
#include "PruebaConsultas.h"

#include "ResultadoBD.h"
#include "ConsultasTrabajo.h"

#include <QRegularExpression>

using namespace PruebaConsultas;
using namespace Qt::Literals::StringLiterals;
using PAZ83::AccesoPruebasConsultas;

namespace {

class ConsultaPerceptores : public PruebaConsultas::PruebaConsultas {
protected:
    void SetUp() override {
        PruebaConsultas::PruebaConsultas::SetUp();
        if (HasFatalFailure()) return;
        sistema = std::make_unique<ApoyoRegistros::ConexionPrueba>(ApoyoRegistros::RutaDefiniciones());
    }
    void TearDown() override {
        sistema.reset();
        PruebaConsultas::PruebaConsultas::TearDown();
    }
    void Datos() { DatosPerceptores(*bd); }
    // The query screen with its 25 criteria boxes.
    static std::unique_ptr<VentanaConsulta> Pantalla() {
        std::vector<int> cajas;
        for (int i = 0; i <= 24; ++i)
            cajas.push_back(i);
        return std::make_unique<VentanaConsulta>(u"F_CONSULTA_PER"_s, cajas);
    }
    std::unique_ptr<ApoyoRegistros::ConexionPrueba> sistema;
};

// The criteria of the screen's 25 boxes: the withholder's box is special (so that clearing keeps
// it), the name matches anywhere, the amounts come in pairs from and to, the yes/no boxes compare
// their word.
TEST_F(ConsultaPerceptores, CriteriosDeLasVeinticincoCajas) {
    const auto filas =
        sistema->Filas(u"SELECT INDICE, NOMBRE_BD, TIPO_DATO_BD, trim(coalesce(ESPECIAL, '')), OPERADOR"
                       " FROM CONSULTA_CAMPOS_SELECCION WHERE NOMBRE_PANTALLA = 'F_CONSULTA_PER'"
                       " ORDER BY INDICE"_s);
    ASSERT_EQ(filas.size(), 25);
    std::map<int, QStringList> porCaja;
    for (const QStringList& f : filas)
        porCaja[f[0].toInt()] = f;
    for (int i = 0; i <= 24; ++i)
        ASSERT_EQ(porCaja.count(i), 1u) << i;
    EXPECT_EQ(porCaja[0].mid(1), (QStringList{u"NIF_RET"_s, u"TXT"_s, u"S"_s, u"="_s}));
    EXPECT_EQ(porCaja[2].mid(1), (QStringList{u"NOMBRE"_s, u"TXT"_s, QString(), u"LIKE"_s}));
    for (int i : {3, 6})
        EXPECT_EQ(porCaja[i].value(4), u"="_s) << i;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 12})
        EXPECT_TRUE(porCaja[i].value(3).isEmpty()) << i;
    for (int desde : {8, 10, 13, 15, 17, 19, 21, 23}) {
        EXPECT_EQ(porCaja[desde].value(1), porCaja[desde + 1].value(1)) << desde;
        EXPECT_EQ(porCaja[desde].value(2), u"IMP"_s) << desde;
        EXPECT_EQ(porCaja[desde + 1].value(2), u"IMP"_s) << desde;
        EXPECT_EQ(porCaja[desde].value(4), u">="_s) << desde;
        EXPECT_EQ(porCaja[desde + 1].value(4), u"<="_s) << desde;
    }
}

// The result columns: both languages headed, the printed line within 170 characters, every printed
// heading whole, and every column wide enough for its widest value (an amount of all its digits with
// its sign, as the recipient's property allows; a text of its property's length).
TEST_F(ConsultaPerceptores, ColumnasYAnchurasDeSalida) {
    const auto filas = sistema->Filas(
        u"SELECT NOMBRE_BD, DES_CAS, coalesce(DES_CAS_ABR, ''), DES_EUS, coalesce(DES_EUS_ABR, ''), LONGITUD,"
        " TIPO_DATO, ANCHURA_IMP, coalesce(TOTALIZAR, ''), coalesce(INVISIBLE, '')"
        " FROM CONSULTA_CAMPOS_SALIDA WHERE NOMBRE_PANTALLA = 'F_CONSULTA_PER' ORDER BY ORDEN"_s);
    ASSERT_GE(filas.size(), 10);
    // The widest value of each column of the view.
    auto largo = [this](const QString& strPropiedad) {
        return sistema
            ->Valor(
                u"SELECT NUM FROM OBJETOS WHERE OBJETO = 'PERCEPTOR' AND CAMPO = '%1'"_s.arg(strPropiedad))
            .toInt();
    };
    std::map<QString, int> maximo = {{u"NIF"_s, largo(u"NIF"_s)},
                                     {u"NOMBRE"_s, largo(u"NOMBRE"_s)},
                                     {u"PRO_COD"_s, largo(u"PROVINCIA_COD"_s)},
                                     {u"CLAVE_PER"_s, largo(u"CLAVE_PER"_s)},
                                     {u"SUBCLAVE_COD"_s, largo(u"SUBCLAVE"_s)},
                                     {u"DISCAPACIDAD"_s, largo(u"DISCAPACIDAD"_s)},
                                     {u"REPRESENTANTE"_s, 3}, // "Si", "No", "Bai", "Ez"
                                     {u"CEUTA_MELILLA"_s, 3},
                                     {u"EJ_DEVENGO"_s, largo(u"EJ_DEVENGO"_s)}};
    int32_t lngLinea = 1;
    for (const QStringList& f : filas) {
        SCOPED_TRACE(f[0].toStdString());
        const QString& strTipo = f[6];
        const int lngLongitud = f[5].toInt(), lngImpreso = f[7].toInt();
        EXPECT_FALSE(f[1].trimmed().isEmpty());
        EXPECT_FALSE(f[3].trimmed().isEmpty());
        int lngMaximo = 0;
        if (strTipo == u"IMP") {
            // "-", the integer digits with a "." every three, "," and two decimals.
            const int n = largo(f[0]) - 2;
            ASSERT_GT(n, 0);
            lngMaximo = 1 + n + (n - 1) / 3 + 1 + 2;
            EXPECT_FALSE(f[8].isEmpty()) << "amounts are totalled";
            EXPECT_FALSE(f[2].trimmed().isEmpty());
            EXPECT_FALSE(f[4].trimmed().isEmpty());
        } else {
            ASSERT_EQ(maximo.count(f[0]), 1u);
            lngMaximo = maximo[f[0]];
        }
        ASSERT_GT(lngMaximo, 0);
        EXPECT_GE(lngLongitud, lngMaximo);
        EXPECT_TRUE(f[9].isEmpty());
        if (lngImpreso == 0) continue;
        lngLinea += lngImpreso + 1;
        EXPECT_GE(lngImpreso, lngMaximo);
        for (int i : {1, 3}) {
            const QString strTitulo = f[i + 1].trimmed().isEmpty() ? f[i].trimmed() : f[i + 1].trimmed();
            EXPECT_LE(strTitulo.size(), lngImpreso) << strTitulo.toStdString();
        }
    }
    EXPECT_LE(lngLinea, 170);
}

// The views: one per language, with the screen's yes and no, and the recipient's name and
// province by the rule of the recipient list (the represented minor's under a representative).
TEST_F(ConsultaPerceptores, LasVistasDicenSiYNoYElNombreDeLaLista) {
    Datos();
    EXPECT_EQ(bd->Filas(u"SELECT COD_PER, NOMBRE, PRO_COD, REPRESENTANTE, CEUTA_MELILLA, SUBCLAVE_COD FROM "
                        "CONSULTA_PER_CAS WHERE NIF_RET = 'A11111111' ORDER BY COD_PER"_s),
              (QList<QStringList>{{u"1"_s, u"GARCIA PEREZ JUAN"_s, u"48"_s, u"No"_s, u"No"_s, QString()},
                                  {u"2"_s, u"LOPEZ GARCIA ANA"_s, u"20"_s, u"No"_s, u"Si"_s, u"01"_s},
                                  {u"3"_s, u"GARCIA MENOR LUIS"_s, u"20"_s, u"Si"_s, u"No"_s, QString()},
                                  {u"4"_s, u"ZUBIA MIKEL"_s, u"01"_s, u"No"_s, u"No"_s, u"03"_s}}));
    EXPECT_EQ(bd->Filas(u"SELECT REPRESENTANTE, CEUTA_MELILLA FROM CONSULTA_PER_EUS WHERE COD_PER IN (2, 3)"
                        " ORDER BY COD_PER"_s),
              (QList<QStringList>{{u"Ez"_s, u"Bai"_s}, {u"Bai"_s, u"Ez"_s}}));
    EXPECT_EQ(bd->Valor(u"SELECT COUNT(*) FROM CONSULTA_PER_CAS V JOIN LST02 L ON L.NIF_RET = V.NIF_RET AND"
                        " L.COD_PER = V.COD_PER WHERE V.NOMBRE IS L.NOMBRE"_s),
              u"5"_s);
}

// A search of three criteria gives what sqlite3 selects from the view, with the sums of every
// amount; the withholder's box is hidden and the others shown.
TEST_F(ConsultaPerceptores, BusquedaDeTresCriteriosComoSqlite) {
    Datos();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const QString strVista = *idioma == 'C' ? u"CONSULTA_PER_CAS"_s : u"CONSULTA_PER_EUS"_s;
        auto motor = Motor(strVista, U(idioma), true);
        auto v = Pantalla();
        v->show();
        ASSERT_TRUE(motor->booInicializar(*v, *v->lista)) << Cajas().join(u'\n').toStdString();
        EXPECT_FALSE(v->Caja(0)->isVisible());
        EXPECT_TRUE(v->Caja(24)->isVisible());
        EXPECT_EQ(v->lista->model()->columnCount(), 17);
        v->Poner(0, u"A11111111"_s);
        v->Poner(2, u"GARCIA"_s);
        v->Poner(8, u"100,00"_s);
        ASSERT_TRUE(motor->booCargarListView(*v, *v->lista, -1, false));
        EXPECT_TRUE(Cajas().isEmpty());

        const QString strDonde = u" FROM %1 WHERE NIF_RET = 'A11111111' AND NOMBRE LIKE '%GARCIA%'"
                                 " AND IMP_PERC_INT >= 100"_s.arg(strVista);
        const QStringList importes = {u"IMP_PERC_INT"_s,   u"RETEN_PRACT"_s,  u"VAL_PERC_ESP"_s,
                                      u"ING_CUEN_EFEC"_s,  u"ING_CUEN_REP"_s, u"CANT_NO_INTEG"_s,
                                      u"PENS_COMP_CONY"_s, u"GAS_SEG_SOC"_s};
        QStringList columnas = {u"NIF"_s,
                                u"coalesce(NOMBRE, '')"_s,
                                u"coalesce(PRO_COD, '')"_s,
                                u"coalesce(CLAVE_PER, '')"_s,
                                u"SUBCLAVE_COD"_s,
                                u"coalesce(DISCAPACIDAD, '')"_s,
                                u"REPRESENTANTE"_s,
                                u"CEUTA_MELILLA"_s,
                                u"coalesce(EJ_DEVENGO, 0)"_s};
        QStringList sumas;
        for (const QString& i : importes) {
            columnas << u"printf('%.2f', coalesce(%1, 0))"_s.arg(i);
            sumas << u"printf('%.2f', coalesce(SUM(%1), 0))"_s.arg(i);
        }
        QStringList esperadas;
        for (const QString& f : FilasCSV(strRutaW, u"SELECT "_s + columnas.join(u", "_s) + strDonde)) {
            QStringList c = f.split(u'|');
            for (int i = 9; i < c.size(); ++i)
                c[i] = strFormaLista(c[i]);
            esperadas << c.join(u'|');
        }
        ASSERT_EQ(esperadas.size(), 2);
        QStringList filas = v->Filas();
        filas.sort();
        esperadas.sort();
        EXPECT_EQ(filas, esperadas);

        QStringList totales;
        for (const auto& [d, cur] : AccesoPruebasConsultas::Totales(*motor))
            totales << cur.strTextoFijo(2);
        EXPECT_EQ(totales,
                  FilasCSV(strRutaW, u"SELECT "_s + sumas.join(u", "_s) + strDonde).value(0).split(u'|'));
        EXPECT_FALSE(AccesoPruebasConsultas::booAnchuraExcedida(*motor));

        // The yes/no criterion compares the screen's word.
        v->Vaciar();
        v->Poner(0, u"A11111111"_s);
        v->Poner(3, *idioma == 'C' ? u"Si"_s : u"Bai"_s);
        ASSERT_TRUE(motor->booCargarListView(*v, *v->lista, -1, false));
        EXPECT_EQ(v->Filas().size(), 1);
        EXPECT_TRUE(v->Filas().value(0).startsWith(u"44444444A|GARCIA MENOR LUIS|20|A|"_s));
    }
}

// An older working database gets the two views at start-up as the template has them; one that
// holds them is not written to.
TEST_F(ConsultaPerceptores, LasVistasLleganABasesAnteriores) {
    const QString strSQL =
        u"SELECT name, sql FROM sqlite_master WHERE name LIKE 'CONSULTA_PER%' ORDER BY name"_s;
    const auto plantilla = bd->Filas(strSQL);
    ASSERT_EQ(plantilla.size(), 2);
    EXPECT_EQ(plantilla[0][0], u"CONSULTA_PER_CAS"_s);
    EXPECT_EQ(plantilla[1][0], u"CONSULTA_PER_EUS"_s);
    bd->booEjecutar(u"DROP VIEW CONSULTA_PER_CAS"_s);
    bd->booEjecutar(u"DROP VIEW CONSULTA_PER_EUS"_s);
    bd->booEjecutar(u"CREATE VIEW CONSULTA_PER_EUS AS SELECT NIF_RET FROM PERCEPTOR"_s);
    // The fixture's own table is none of the template's: the design check would refuse the database.
    bd->booEjecutar(u"DROP TABLE PRUEBA_DATOS"_s);

    ZJ05_GESBAS::ErrorBD error;
    auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strRutaW, false, false, error);
    ASSERT_TRUE(dtb) << error.strDescripcion.toStdString();
    ASSERT_TRUE(PAZ83::booAsegurarConsultasTrabajo(*dtb)) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(bd->Filas(strSQL), plantilla);
    const QString strVersion = bd->Valor(u"PRAGMA schema_version"_s);
    ASSERT_TRUE(PAZ83::booAsegurarConsultasTrabajo(*dtb));
    EXPECT_EQ(bd->Valor(u"PRAGMA schema_version"_s), strVersion);
    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace
