// The column sort of the loaded rows over the fixture table: amounts, numbers and dates by value,
// texts by their character codes, any other type not at all; every click the other way round,
// and the cells as they were. And the empty value record of the criteria.
#include "PruebaConsultas.h"

#include "clsgestorObjetos.h"

#include <QDate>

using namespace PruebaConsultas;
using namespace Qt::Literals::StringLiterals;

namespace {

// A cell read by Qt as the list writes it: "-1.234,56", "31/12/2005"; empty is the least.
double dblImporte(const QString& s) {
    if (s.trimmed().isEmpty()) return -1e300;
    QString t = s.trimmed();
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    EXPECT_TRUE(ok) << s.toStdString();
    return d;
}
double dblFecha(const QString& s) {
    if (s.trimmed().isEmpty()) return -1e300;
    const QDate d = QDate::fromString(s.trimmed(), u"dd/MM/yyyy"_s);
    EXPECT_TRUE(d.isValid()) << s.toStdString();
    return static_cast<double>(d.toJulianDay());
}

class OrdenColumnas : public PruebaConsultas::PruebaConsultas {
protected:
    void SetUp() override {
        PruebaConsultas::PruebaConsultas::SetUp();
        if (HasFatalFailure()) return;
        // Longer than its column's LONGITUD, and an amount of fewer digits than 1.234,50.
        bd->booEjecutar(u"INSERT INTO PRUEBA_DATOS VALUES (7, 'UNA RAZON SOCIAL DE MAS DE VEINTE LETRAS',"
                        " '2005-01-31', 999, 999, 2, 3)"_s);
        motor = Motor(u"PRUEBA_DATOS"_s);
        ventana = Ventana();
        ventana->show();
        ASSERT_TRUE(motor->booInicializar(*ventana, *ventana->lista));
        ASSERT_TRUE(motor->booCargarListView(*ventana, *ventana->lista, -1, false));
        ASSERT_EQ(ventana->Filas().size(), 7);
    }
    QStringList Columna(int c) const {
        QStringList r;
        for (const QString& f : ventana->Filas())
            r << f.section(u'|', c - 1, c - 1);
        return r;
    }
    void Ordenar(int c) { motor->OrdenarList(*ventana, *ventana->lista, static_cast<int16_t>(c)); }

    std::unique_ptr<PAZ83::clsConsultas> motor;
    std::unique_ptr<VentanaConsulta> ventana;
};

} // namespace

// Each typed column sorts by its values, ascending on the first click and descending on the next;
// the rows keep their cells.
TEST_F(OrdenColumnas, CadaTipoPorSuValor) {
    struct Caso {
        int columna;
        const char* tipo;
        std::function<double(const QString&)> valor; // null: texts by character codes
    };
    const std::vector<Caso> casos = {{1, "NUM", dblImporte},
                                     {2, "TXT", nullptr},
                                     {3, "FEC", dblFecha},
                                     {4, "NUM", dblImporte},
                                     {5, "IMP", dblImporte}};
    QStringList filas = ventana->Filas();
    filas.sort();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo + std::to_string(c.columna));
        for (bool booDescendente : {false, true}) {
            Ordenar(c.columna);
            const QStringList celdas = Columna(c.columna);
            for (qsizetype i = 1; i < celdas.size(); ++i) {
                const bool booMenor = c.valor ? c.valor(celdas[i - 1]) < c.valor(celdas[i])
                                              : QString::compare(celdas[i - 1], celdas[i]) < 0;
                const bool booMayor = c.valor ? c.valor(celdas[i - 1]) > c.valor(celdas[i])
                                              : QString::compare(celdas[i - 1], celdas[i]) > 0;
                EXPECT_FALSE(booDescendente ? booMenor : booMayor)
                    << booDescendente << " " << celdas.join(u" ; "_s).toStdString();
            }
            QStringList ahora = ventana->Filas();
            ahora.sort();
            EXPECT_EQ(ahora, filas);
        }
    }
}

// The cases that comparing padded texts gets wrong: an amount of fewer digits, negative amounts,
// dates written day first; and a column of another type stays as it is.
TEST_F(OrdenColumnas, ImportesNegativosFechasYOtrosTipos) {
    Ordenar(5);
    const QStringList importes = Columna(5);
    EXPECT_LT(importes.indexOf(u"999,00"_s), importes.indexOf(u"1.234,50"_s));
    EXPECT_LT(importes.indexOf(u"-99,99"_s), importes.indexOf(u"0,00"_s));
    EXPECT_EQ(importes.first(), u"-99,99"_s);
    // The next click, whichever column: the other way round.
    Ordenar(3);
    const QStringList fechas = Columna(3);
    EXPECT_EQ(fechas.first(), u"31/12/2005"_s);
    EXPECT_LT(fechas.indexOf(u"31/01/2005"_s), fechas.indexOf(u"15/07/2004"_s));
    EXPECT_TRUE(fechas.last().isEmpty());
    // An amount of four decimals ("CUR4") is no type the sort knows: the rows as they stood.
    const QStringList antes = ventana->Filas();
    Ordenar(6);
    EXPECT_EQ(ventana->Filas(), antes);
    // A column with no output definition: said, nothing sorted.
    Ordenar(9);
    EXPECT_EQ(ventana->Filas(), antes);
    const QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].startsWith(u"Ordenar Lista: "_s)) << cajas[0].toStdString();
}

// A new value record of the criteria: what the collection held goes first.
TEST_F(OrdenColumnas, NuevoRegistroVaciaLaColeccion) {
    Coleccion c;
    c.booAgregar(Variante(u"resto"_s), u"OTRA"_s);
    ASSERT_TRUE(motor->booNUEVO(u"CONSULTA_PER"_s, c));
    EXPECT_EQ(c.pItem(u"OTRA"_s), nullptr);
    Coleccion nuevo;
    ASSERT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(u"CONSULTA_PER"_s, nuevo));
    EXPECT_EQ(c.Count(), nuevo.Count());
    EXPECT_GT(c.Count(), 20);
}
