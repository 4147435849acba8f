#include "Dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace Plataforma {

namespace {

QMessageBox::StandardButtons BotonesQt(BotonesDialogo b) {
    switch (b) {
    case BotonesDialogo::Aceptar: return QMessageBox::Ok;
    case BotonesDialogo::AceptarCancelar: return QMessageBox::Ok | QMessageBox::Cancel;
    case BotonesDialogo::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case BotonesDialogo::SiNoCancelar: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case BotonesDialogo::ReintentarCancelar: return QMessageBox::Retry | QMessageBox::Cancel;
    case BotonesDialogo::AbortarReintentarIgnorar: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconoQt(IconoDialogo i) {
    switch (i) {
    case IconoDialogo::Ninguno: return QMessageBox::NoIcon;
    case IconoDialogo::Informacion: return QMessageBox::Information;
    case IconoDialogo::Exclamacion: return QMessageBox::Warning;
    case IconoDialogo::Pregunta: return QMessageBox::Question;
    case IconoDialogo::Critico: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

RespuestaDialogo RespuestaDeQt(int boton) {
    switch (boton) {
    case QMessageBox::Ok: return RespuestaDialogo::Aceptar;
    case QMessageBox::Yes: return RespuestaDialogo::Si;
    case QMessageBox::No: return RespuestaDialogo::No;
    case QMessageBox::Retry: return RespuestaDialogo::Reintentar;
    case QMessageBox::Abort: return RespuestaDialogo::Abortar;
    case QMessageBox::Ignore: return RespuestaDialogo::Ignorar;
    default: return RespuestaDialogo::Cancelar;
    }
}

std::unique_ptr<IDialogos>& Servicio() {
    static std::unique_ptr<IDialogos> servicio;
    return servicio;
}

} // namespace

RespuestaDialogo DialogosQt::Mostrar(const CajaDialogo& caja) {
    QMessageBox box(IconoQt(caja.icono), caja.strTitulo, caja.strTexto, BotonesQt(caja.botones),
                    QApplication::activeWindow());
    return RespuestaDeQt(box.exec());
}

QString DialogosQt::AbrirFichero(const PeticionFichero& p) {
    QString inicial = p.strNombreInicial.isEmpty() ? p.strCarpetaInicial : p.strCarpetaInicial + "/" + p.strNombreInicial;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), p.strTitulo, inicial, p.strFiltro);
}

QString DialogosQt::GuardarFichero(const PeticionFichero& p) {
    QString inicial = p.strNombreInicial.isEmpty() ? p.strCarpetaInicial : p.strCarpetaInicial + "/" + p.strNombreInicial;
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), p.strTitulo, inicial, p.strFiltro);
}

QString DialogosQt::ElegirCarpeta(const PeticionFichero& p) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), p.strTitulo, p.strCarpetaInicial);
}

RespuestaDialogo DialogosSinUsuario::RespuestaSegura(BotonesDialogo b) {
    switch (b) {
    case BotonesDialogo::Aceptar: return RespuestaDialogo::Aceptar;
    case BotonesDialogo::SiNo: return RespuestaDialogo::No;
    case BotonesDialogo::AbortarReintentarIgnorar: return RespuestaDialogo::Abortar;
    default: return RespuestaDialogo::Cancelar;
    }
}

RespuestaDialogo DialogosSinUsuario::Mostrar(const CajaDialogo& caja) {
    std::fprintf(stderr, "[%s] %s\n", caja.strTitulo.toLocal8Bit().constData(), caja.strTexto.toLocal8Bit().constData());
    return RespuestaSegura(caja.botones);
}

QString DialogosSinUsuario::AbrirFichero(const PeticionFichero&) { return {}; }
QString DialogosSinUsuario::GuardarFichero(const PeticionFichero&) { return {}; }
QString DialogosSinUsuario::ElegirCarpeta(const PeticionFichero&) { return {}; }

RespuestaDialogo DialogosGuion::Mostrar(const CajaDialogo& caja) {
    cajas.push_back(caja);
    if (m_respuestas.empty()) return DialogosSinUsuario::RespuestaSegura(caja.botones);
    RespuestaDialogo r = m_respuestas.front();
    m_respuestas.pop_front();
    return r;
}

static QString SiguienteFichero(std::deque<QString>& cola) {
    if (cola.empty()) return {};
    QString r = cola.front();
    cola.pop_front();
    return r;
}

QString DialogosGuion::AbrirFichero(const PeticionFichero& p) {
    peticiones.push_back(p);
    return SiguienteFichero(m_ficheros);
}
QString DialogosGuion::GuardarFichero(const PeticionFichero& p) {
    peticiones.push_back(p);
    return SiguienteFichero(m_ficheros);
}
QString DialogosGuion::ElegirCarpeta(const PeticionFichero& p) {
    peticiones.push_back(p);
    return SiguienteFichero(m_ficheros);
}

IDialogos& Dialogos() {
    auto& s = Servicio();
    if (!s) {
        bool conGui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
                      QGuiApplication::platformName() != QLatin1String("offscreen") &&
                      QGuiApplication::platformName() != QLatin1String("minimal");
        if (conGui)
            s = std::make_unique<DialogosQt>();
        else
            s = std::make_unique<DialogosSinUsuario>();
    }
    return *s;
}

std::unique_ptr<IDialogos> EstablecerDialogos(std::unique_ptr<IDialogos> servicio) {
    auto anterior = std::move(Servicio());
    Servicio() = std::move(servicio);
    return anterior;
}

GuionDialogosActivo::GuionDialogosActivo() {
    auto guion = std::make_unique<DialogosGuion>();
    m_guion = guion.get();
    m_anterior = EstablecerDialogos(std::move(guion));
}

GuionDialogosActivo::~GuionDialogosActivo() { EstablecerDialogos(std::move(m_anterior)); }

RespuestaDialogo MsgBox(const QString& strTexto, BotonesDialogo botones, IconoDialogo icono, const QString& strTitulo) {
    return Dialogos().Mostrar(CajaDialogo{strTitulo, strTexto, icono, botones});
}

} // namespace Plataforma
