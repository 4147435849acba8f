// The diskette output of a run: what the volumes in the destination folder hold, a cancelled
// drive choice, and labels that count the volumes the copy wrote.
#include "ApoyoSalida.h"

#include "Sistema.h"

using namespace ZJTestSalida;

namespace {

QString strTipos(const QList<QByteArray>& lineas) {
    QString s;
    for (const QByteArray& l : lineas)
        s += QChar(l.isEmpty() ? '?' : l[0]);
    return s;
}

// Boxes and the drive dialog have nobody to answer them while it lives.
struct SinUsuario {
    SinUsuario() { Plataforma::EstablecerSinUsuario(true); }
    ~SinUsuario() { Plataforma::EstablecerSinUsuario(false); }
};

} // namespace

TEST(ZJMZ8305Disco, LosVolumenesLlevanLosRegistros0_1Y2) {
    struct Caso {
        bool booPresentador;
        QString strTipos;
    };
    for (const Caso& c : {Caso{true, "012122"}, Caso{false, "12"}}) {
        SCOPED_TRACE(c.strTipos.toStdString());
        Salida s;
        if (c.booPresentador) s.CargarPresentador();
        s.Declaracion(Perceptores(1));
        if (c.booPresentador) s.Declaracion(Perceptores(2, 3));
        const QString strDisco = s.pres->strFicheroDisco;
        bool booCancelado = true;
        ASSERT_TRUE(s.booDisco(booCancelado));
        EXPECT_FALSE(booCancelado);
        EXPECT_EQ(s.pres->intDiscos(), 1);
        EXPECT_EQ(QDir(s.strUnidad).entryList(QDir::Files), QStringList{"RT2005"});
        const auto lineas = ZJTestRegistros::LineasFichero(s.strUnidad + "/RT2005");
        EXPECT_EQ(strTipos(lineas), c.strTipos) << "no record 6 or 8";
        if (c.booPresentador) {
            EXPECT_EQ(QString::fromLatin1(lineas.value(0)),
                      s.pres->objPresentador.colRegistros.Item(1).strCStr());
        }
        // The declarations' own lines, as they stored them.
        QList<QByteArray> lstDeclaraciones;
        for (const Variante& v : s.pres->colDeclaraciones)
            lstDeclaraciones +=
                ZJTestRegistros::LineasFichero(v.objComo<ZJMZ8305::clsDeclaracion>()->strFicheroDisco);
        EXPECT_EQ(lineas.mid(c.booPresentador ? 1 : 0), lstDeclaraciones);
        EXPECT_FALSE(QFileInfo::exists(strDisco)) << "the run's diskette file went with the copy";
        EXPECT_EQ(s.Temporales(), QStringList());
        EXPECT_TRUE(s.guion->cajas.empty());
    }
}

TEST(ZJMZ8305Disco, ElegirLaUnidadSinUsuarioEsCancelar) {
    Salida s;
    s.Copias("1", "0", QString());
    s.Declaracion(Perceptores(1));
    const SinUsuario sinUsuario;
    bool booCancelado = false;
    EXPECT_TRUE(s.booDisco(booCancelado));
    EXPECT_TRUE(booCancelado);
    EXPECT_EQ(s.pres->intDiscos(), 1) << "the diskettes the file would need";
    EXPECT_EQ(QDir(s.strUnidad).entryList(QDir::Files), QStringList());
    EXPECT_EQ(s.Temporales(), QStringList());
}

TEST(ZJMZ8305Disco, LasEtiquetasCuentanLosVolumenesEscritos) {
    // Two full volumes exactly (2,822,400 bytes): by its size the file would take three diskettes,
    // but the copy writes two.
    Salida s;
    const auto dec = s.Declaracion(Perceptores(1));
    const QByteArray bytLinea = QByteArray(250, 'x') + "\r\n";
    QFile f(dec->strFicheroDisco);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < 11200; ++i)
        ASSERT_EQ(f.write(bytLinea), bytLinea.size());
    f.close();
    bool booCancelado = true;
    ASSERT_TRUE(s.booDisco(booCancelado));
    EXPECT_EQ(QDir(s.strUnidad).entryList(QDir::Files), (QStringList{"RT2005.001", "RT2005.002"}));
    EXPECT_EQ(s.pres->intDiscos(), 2);
    ASSERT_TRUE(s.booImpresos(false));
    ASSERT_EQ(s.PDFs().size(), 2);
    const QString strEtiquetas = s.Pdf(1);
    ASSERT_EQ(ApoyoPdf::intPaginas(strEtiquetas), 2);
    EXPECT_TRUE(Salida::strTextoPagina(strEtiquetas, 1).contains("1/2"));
    EXPECT_TRUE(Salida::strTextoPagina(strEtiquetas, 2).contains("2/2"));
}
