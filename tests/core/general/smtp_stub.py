#!/usr/bin/python3
"""A loopback SMTP server for the mail tests.

smtp_stub.py DIR MODE [USER PASSWORD]
  MODE starttls: STARTTLS offered with a certificate of a CA made in DIR
                 (DIR/ca.pem), AUTH only after it, checked against USER PASSWORD;
  MODE notls:    no STARTTLS at all, no AUTH.
  MODE plain:    no TLS; no AUTH.
  MODE auth:     no TLS; AUTH offered in clear, checked against USER PASSWORD.
  MODE drop:     as plain, but the line is cut when a message's data comes.
  MODE slow:     as plain, but the answer to a message's data comes after 5 s.
In every mode a recipient starting with "red@" is refused with 550, and a
message whose subject holds "REDDET" is refused with 554 after its data.
Prints "READY <port>" when it listens. Every message received is parsed with
the email package and written to DIR/mail-<n>.json.
"""
import asyncio, base64, json, os, socket, ssl, subprocess, sys
from email import policy
from email.parser import BytesParser
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

out, mode = sys.argv[1], sys.argv[2]
user, password = (sys.argv[3], sys.argv[4]) if len(sys.argv) > 4 else ("", "")


def make_certs():
    def run(*a):
        subprocess.run(a, check=True, capture_output=True, cwd=out)
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
        "-days", "2", "-subj", "/CN=Lumora Test CA")
    run("openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
        "-subj", "/CN=127.0.0.1")
    with open(os.path.join(out, "ext.cnf"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    run("openssl", "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
        "-out", "server.pem", "-days", "2", "-extfile", "ext.cnf")


def part_tree(p):
    node = {"type": p.get_content_type(), "charset": p.get_content_charset(),
            "disposition": p.get_content_disposition(), "filename": p.get_filename()}
    if p.is_multipart():
        node["parts"] = [part_tree(c) for c in p.iter_parts()]
        params = dict(p.get_params() or [])
        if "type" in params:
            node["param_type"] = params["type"]
    elif p.get_content_maintype() == "text" and not p.get_filename():
        node["text"] = p.get_content()
    else:
        node["data"] = base64.b64encode(p.get_payload(decode=True)).decode()
    return node


class Handler:
    def __init__(self):
        self.n = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("red@"):
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if mode == "drop":
            server.transport.abort()
            return "421 closing"
        if mode == "slow":
            await asyncio.sleep(5)
        msg = BytesParser(policy=policy.default).parsebytes(envelope.content)
        if "REDDET" in str(msg.get("Subject", "")):
            return "554 5.7.1 Message rejected"
        self.n += 1
        info = {"mail_from": envelope.mail_from, "rcpt": envelope.rcpt_tos,
                "headers": [[k, str(v)] for k, v in msg.items()], "tree": part_tree(msg),
                "tls": session.ssl is not None, "authenticated": bool(session.authenticated)}
        with open(os.path.join(out, "mail-%d.json" % self.n), "w", encoding="utf-8") as f:
            json.dump(info, f, ensure_ascii=False)
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login.decode() == user and auth_data.password.decode() == password
    return AuthResult(success=ok, handled=False)


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    p = s.getsockname()[1]
    s.close()
    return p


kwargs = {}
if mode == "starttls":
    make_certs()
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(os.path.join(out, "server.pem"), os.path.join(out, "server.key"))
    kwargs = dict(tls_context=ctx, require_starttls=True, auth_require_tls=True, authenticator=authenticator)
elif mode == "auth":
    kwargs = dict(auth_require_tls=False, authenticator=authenticator)
else:
    kwargs = dict(auth_require_tls=True)

port = free_port()
controller = Controller(Handler(), hostname="127.0.0.1", port=port, server_hostname="127.0.0.1",
                        ready_timeout=10, **kwargs)
controller.start()
print("READY %d" % port, flush=True)
try:
    sys.stdin.read()   # ends when the test closes our input or ends us
finally:
    controller.stop()
