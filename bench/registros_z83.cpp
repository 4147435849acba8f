// The print module's record classes over 100,000 recipient records: the recipient group's checks
// and the storing into the two temporary files, once as one declaration and once as 500
// declarations of 200 recipients (each with its records "1" and "8" and its totals' check).
// Floor, measured in the same run: the same lines copied to a file through one opening.
// Besides the seconds, the files opened for the records beside the floor's one opening.
#include "Banco.h"
#include "../MiZ83/tests/DefinicionesRegistros.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

using Plataforma::Coleccion;
using ZJMZ8305::Principal::Anexador;

namespace {

constexpr int kPerceptores = 100000;

QString strNif(int n) {
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[n % 23]);
}

// One declaration of the lines: false when a record was refused (p_strMotivo says why when its files
// did) or the totals disagree.
bool booDeclaracion(ZJTestRegistros::ServiciosRegistros& s, const QStringList& lstLineas, qsizetype lngDesde,
                    qsizetype lngCuantos, QString& p_strMotivo) {
    auto dec = s.NuevaDeclaracion();
    Coleccion colErrores;
    bool booOK = true;
    const QString str1 = s.Linea("1");
    const QString strN = QString::number(lngCuantos);
    bool booBien = dec->objDeclarante.booCargarRegistro(*dec, str1, colErrores, "1", booOK) &&
                   dec->booGuardarRegistro(str1, "1") &&
                   dec->objDeclarante.booCargarRegistro(
                       *dec,
                       s.Linea("8", {{"TOT_PER", strN},
                                     {"IMP_TOT_PER_IMPORTE", QString::number(lngCuantos * 120000)},
                                     {"IMP_TOT_RET_ING_CUENTA", QString::number(lngCuantos * 17000)}}),
                       colErrores, "8", booOK);
    for (qsizetype i = lngDesde; booBien && i < lngDesde + lngCuantos; ++i)
        booBien = dec->objGrupoPerceptor.booValidar(lstLineas[i], colErrores) &&
                  dec->booGuardarRegistro(lstLineas[i], "2");
    booBien = booBien && dec->booValidarDeclaracion(colErrores) && colErrores.booVacia();
    if (!booBien) p_strMotivo = dec->strMotivoFallo();
    return booBien;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(4);
    ZJTestRegistros::ServiciosRegistros s;
    if (!s.lstFallos.isEmpty()) {
        std::fprintf(stderr, "definitions: %s\n", qPrintable(s.lstFallos.join(", ")));
        return 1;
    }
    const QString strPlantilla = s.Linea("2");
    QStringList lstLineas;
    lstLineas.reserve(kPerceptores);
    for (int i = 0; i < kPerceptores; ++i) {
        QString l = strPlantilla;
        s.procDatos.booFTO_AsignarValor(l, strNif(i + 1), "NIF_PER_2", QString(), 0, "2");
        lstLineas << l;
    }

    const QString strCopia = s.dir.filePath("COPIA.TXT");
    const double dblSuelo = Banco::dblMejorDe(3, [&] {
        QFile f(strCopia);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        for (const QString& l : lstLineas)
            f.write(Plataforma::bytAAnsi(l) + "\r\n");
    });

    struct Caso {
        const char* szCamino;
        int intDeclaraciones;
    };
    for (const Caso c :
         {Caso{"registros_z83: 1 declaracion", 1}, Caso{"registros_z83: 500 declaraciones", 500}}) {
        bool booBien = true;
        QString strMotivo;
        int64_t lngAperturas = 0;
        const double dbl = Banco::dblSegundos([&] {
            s.NuevaPresentacion();
            bool booOK = true;
            Coleccion colErrores;
            booBien =
                s.pres->objPresentador.booCargarRegistro(*s.pres, s.Linea("0"), colErrores, "0", booOK) &&
                s.pres->objPresentador.booCargarRegistro(*s.pres, s.Linea("6"), colErrores, "6", booOK);
            const int64_t lngAntes = Anexador::lngAperturas();
            const qsizetype n = kPerceptores / c.intDeclaraciones;
            for (int d = 0; booBien && d < c.intDeclaraciones; ++d)
                booBien = booDeclaracion(s, lstLineas, d * n, n, strMotivo);
            lngAperturas = Anexador::lngAperturas() - lngAntes;
            s.pres->Terminar();
        });
        if (!booBien) {
            std::fprintf(stderr, "%s: a record was refused%s%s\n", c.szCamino,
                         strMotivo.isEmpty() ? "" : ": ", qPrintable(strMotivo));
            return 1;
        }
        Banco::Fila(c.szCamino, "100000", dbl, dblSuelo);
        // Files opened for the 100,000 records (two a declaration while it is filled, two more when
        // its S01 is put in front at the close), beside the copy's one.
        Banco::Fila(std::string(c.szCamino) + " (ficheros abiertos)", "100000",
                    static_cast<double>(lngAperturas), 1.0);
    }
    return 0;
}
