"""A real SMTP server on loopback for the tests:
mail_server.py FOLDER [silent | mute-quit | CERTIFICATE KEY [refuse]].

It prints its port, wants the password "secreto", refuses recipients that begin with "rechazado",
never answers for those that begin with "lento", keeps each message as FOLDER/<number>.eml with its
envelope in X-To and its connection in X-Peer, and never answers the end of a message to one that
begins with "mudo". A password given without TLS leaves FOLDER/clear. With "refuse" it offers
STARTTLS and then answers it with 454. With "mute-quit" it never answers QUIT, and leaves FOLDER/quit.
"""
import asyncio
import logging
import pathlib
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


class Keeper:
    count = 0

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("rechazado"):
            return "550 buzon inexistente"
        if address.startswith("lento"):
            await asyncio.Event().wait()
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        head = f"X-To: {','.join(envelope.rcpt_tos)}\r\nX-Peer: {session.peer[1]}\r\n"
        pathlib.Path(sys.argv[1], f"{self.count:04}.eml").write_bytes(head.encode() + envelope.content)
        if any(address.startswith("mudo") for address in envelope.rcpt_tos):
            await asyncio.Event().wait()
        return "250 OK"


class Refusing(SMTP):
    async def smtp_STARTTLS(self, arg):
        await self.push("454 4.7.0 TLS not available")


class MuteAtQuit(SMTP):
    async def smtp_QUIT(self, arg):
        pathlib.Path(sys.argv[1], "quit").touch()
        await asyncio.Event().wait()


class Silent(asyncio.Protocol):
    def connection_made(self, transport):
        pathlib.Path(sys.argv[1], "called").touch()


def authenticate(server, session, envelope, mechanism, login):
    if session.ssl is None:
        pathlib.Path(sys.argv[1], "clear").touch()
    return AuthResult(success=login.password == b"secreto", handled=False)


async def main():
    tls = None
    if len(sys.argv) > 3:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(sys.argv[2], sys.argv[3])
    keeper = Keeper()

    kind = Refusing if sys.argv[4:] == ["refuse"] else MuteAtQuit if sys.argv[2:] == ["mute-quit"] else SMTP

    def talking():
        return kind(keeper, hostname="localhost", tls_context=tls, authenticator=authenticate, auth_require_tls=False)

    protocol = Silent if sys.argv[2:] == ["silent"] else talking
    server = await asyncio.get_running_loop().create_server(protocol, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


logging.disable()
asyncio.run(main())
